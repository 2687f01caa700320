// A file's new contents are written to a temporary file in the same folder and put in its place
// only once complete, so a crash, a full disk or an abandoned write leaves the old file as it was.
// A file reached through a symbolic link is replaced where the link points; an existing file keeps
// its permissions.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

class TReplacingFile {
 public:
  // Creates the temporary file in the target's folder; throws EFileError "Unable to write to ...".
  explicit TReplacingFile(std::string fileName);
  // Removes the temporary file unless Commit succeeded; a failure removes it at once.
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  void Write(std::string_view bytes);
  // Flushes, syncs and renames the temporary file over the target.
  void Commit();

 private:
  void Flush();
  // Closes and removes the temporary file, if there still is one.
  void Discard();
  // Discards the temporary file and throws EFileError.
  [[noreturn]] void Fail();

  std::string fileName_;  // as the caller named it, for messages
  std::string targetPath_;
  std::string buffer_;
  std::string temporaryPath_;  // empty once renamed or removed
  int descriptor_ = -1;
};

}  // namespace Platform
