// A file's new contents, put in place only once complete, so that a crash, a kill, a full disk, a
// file-size limit or an abandoned write leaves the old file as it was.
//
// A regular file (or a missing one) is replaced: the new contents go to an unnamed file in the
// same folder (O_TMPFILE), which is given a name only when complete and renamed over the target,
// so a kill leaves nothing behind. Where the file system has no unnamed files, a temporary
// ".NAME.zarnel-tmp-PID-N" takes their place: SIGTERM, SIGINT or SIGHUP during the save removes it
// before the signal ends the process as usual, and those left by processes killed outright are
// removed when the next save into their folder starts. A replaced file keeps its permissions and,
// where the process may give them, its owner and group. A file that the process may not write,
// by its mode, is not replaced, as a shell's redirection would not write it.
//
// A symbolic link is followed to the file it names, which is replaced there; the link stays a
// link. A link that loops, or that leads into a missing folder, is an error. Which links may be
// followed is the caller's TLinkRule.
//
// An existing target that is no regular file (a FIFO, a device, a terminal) is written into, as a
// shell's redirection would: no atomic replace is possible there, so a failure may leave part of
// the new contents in it. So is one of the process's own descriptors named as /dev/stdout,
// /dev/fd/N or /proc/self/fd/N, where it stands and in its own mode (appending when it appends).
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The symbolic links a write follows. A link in a folder that anyone may write and only owners may
// delete from (/tmp) is followed only when it is the writer's or the folder owner's, as the
// system itself follows links there: otherwise another user could aim a name the writer trusts
// at a file only the writer may change. A file the program writes on its own, such as its
// settings, follows the writer's own links alone, wherever they lie.
enum class TLinkRule {
  SharedFolders,
  OwnOnly,
};

// Throws EFileError "Unable to write to " + FileName + ": Is a directory" when FileName, or the
// file its links lead to, is a folder, and "...: Permission denied" when it exists and this
// process may not write it: the check that a TReplacingFile makes first, for a caller that asks a
// question before it saves.
void CheckWritePermission(const std::string& FileName);

// Whether a TReplacingFile of FileName would replace a regular file that is there now, through its
// links, rather than make a new one or write into a descriptor, a device or a FIFO: the save that
// loses a file's old contents, and so the one to ask about.
bool ReplacesAFile(const std::string& FileName);

class TReplacingFile {
 public:
  // Prepares the new file; a failure throws EFileError "Unable to write to " + fileName + ": " +
  // the reason, a link that Links does not let it follow included.
  explicit TReplacingFile(std::string FileName, TLinkRule Links = TLinkRule::SharedFolders);
  // Writes into an open descriptor, as into a special file, under the name given for messages.
  // The descriptor stays open.
  TReplacingFile(int Descriptor, std::string Name);
  // Abandons the new contents unless Commit succeeded.
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  void Write(std::string_view Bytes);
  // Writes out what is buffered, syncs, and puts the new file in place of the target.
  void Commit();

 private:
  void OpenReplacement();
  void Flush();
  // Gives the unnamed file a temporary name beside the target.
  void NameTemporary();
  // Closes the new file, if open, and removes its temporary name, if it has one.
  void Discard();
  // The temporary name the new file now has, recorded for removal by an ending signal.
  void KeepTemporaryPath(std::string Path);
  // Discards the new file and throws EFileError.
  [[noreturn]] void Fail();

  std::string FileName;  // as the caller named it, for messages
  std::string TargetPath;
  std::string Buffer;
  std::string TemporaryPath;  // empty while unnamed, and once renamed or removed
  int Descriptor = -1;
  bool Replaces = true;  // false: written into
  bool OwnsDescriptor = true;
};

}  // namespace Platform
