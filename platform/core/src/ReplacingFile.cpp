#include "zarnel/platform/ReplacingFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "Links.h"
#include "OwnDescriptors.h"
#include "Temporaries.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/FileNames.h"

namespace Platform {

namespace {

constexpr std::size_t FlushSize = 1 << 16;

// A write past the file-size limit then fails with EFBIG, which is reported like a full disk,
// instead of ending the process with SIGXFSZ. A handler the program chose stays.
void ReportFileSizeLimitAsAnError() {
  struct sigaction current {};
  if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
    signal(SIGXFSZ, SIG_IGN);
}

// Whether the existing file is one to write into rather than replace: anything but a regular file
// or a folder.
bool WrittenInto(const std::string& Path) {
  struct stat info {};
  return stat(Path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

// The file that a chain of symbolic links from fileName ends in, whether it exists or not, each
// link let through by Rule.
std::string ReplacedPath(const std::string& FileName, TLinkRule Rule) {
  std::string path = FileName;
  for (int links = 0; links <= Detail::MaxLinks; ++links) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    if (const auto refused = Detail::RefusedLinkReason(path, info, Rule); !refused.empty())
      ThrowWriteError(FileName, refused, EACCES);
    auto next = Detail::LinkTarget(path);
    if (!next) return path;
    if (next->empty()) ThrowWriteError(FileName);
    path = std::move(*next);
  }
  ThrowWriteError(FileName, ELOOP);
}

// The replaced file's owner, group and permissions, as far as the process may give them.
void KeepOwnerAndMode(int Descriptor, const std::string& TargetPath) {
  struct stat target {};
  if (stat(TargetPath.c_str(), &target) != 0) return;
  // Giving a file away takes privileges; a plain user may still give it a group of their own.
  if ((target.st_uid != geteuid() || target.st_gid != getegid()) &&
      fchown(Descriptor, target.st_uid, target.st_gid) != 0 &&
      fchown(Descriptor, static_cast<uid_t>(-1), target.st_gid) != 0) {
    // The new file stays the process's own.
  }
  fchmod(Descriptor, target.st_mode & 07777);
}

void SyncFolder(const std::string& Path) {
  auto folder = ExtractFilePath(Path);
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);  // best effort: the rename itself already happened
  close(descriptor);
}

// File systems without unnamed files refuse O_TMPFILE with one of these.
bool NoUnnamedFiles(int ErrorNumber) {
  return ErrorNumber == EOPNOTSUPP || ErrorNumber == EISDIR || ErrorNumber == EINVAL;
}

// A descriptor of the process that it may write to.
bool WritableDescriptor(int Descriptor) {
  const int flags = fcntl(Descriptor, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

}  // namespace

void CheckWritePermission(const std::string& FileName) {
  // A descriptor's permissions were checked when it was opened.
  if (Detail::OwnDescriptorNamedBy(FileName) >= 0) return;
  // A folder, through its links, would only fail at the rename, once everything is written; and
  // that it is a folder says more than that it may not be written.
  struct stat info {};
  if (stat(FileName.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    ThrowWriteError(FileName, EISDIR);
  // With the process's effective ids and capabilities, as an open for writing would be checked;
  // a missing file, or one whose folder cannot be reached, is left to the save to report.
  if (faccessat(AT_FDCWD, FileName.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES) return;
  if (stat(FileName.c_str(), &info) != 0) return;
  ThrowWriteError(FileName, EACCES);
}

bool ReplacesAFile(const std::string& FileName) {
  struct stat info {};
  return Detail::OwnDescriptorNamedBy(FileName) < 0 && stat(FileName.c_str(), &info) == 0 &&
         S_ISREG(info.st_mode);
}

TReplacingFile::TReplacingFile(std::string Name, TLinkRule Links) : FileName(std::move(Name)) {
  ReportFileSizeLimitAsAnError();
  if (const int own = Detail::OwnDescriptorNamedBy(FileName); own >= 0) {
    if (!WritableDescriptor(own)) ThrowWriteError(FileName, EBADF);
    Replaces = false;
    OwnsDescriptor = false;
    TargetPath = FileName;
    Descriptor = own;
    return;
  }
  CheckWritePermission(FileName);
  // Through the links first: a device or a FIFO at their end is written into too.
  TargetPath = ReplacedPath(FileName, Links);
  if (WrittenInto(TargetPath)) {
    Replaces = false;
    Descriptor = open(TargetPath.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (Descriptor < 0) ThrowWriteError(FileName);
    return;
  }
  OpenReplacement();
}

TReplacingFile::TReplacingFile(int Descriptor, std::string Name)
    : FileName(std::move(Name)),
      TargetPath(FileName),
      Descriptor(Descriptor),
      Replaces(false),
      OwnsDescriptor(false) {
  ReportFileSizeLimitAsAnError();
}

TReplacingFile::~TReplacingFile() {
  Discard();
}

void TReplacingFile::OpenReplacement() {
  const auto folder = ExtractFilePath(TargetPath);
  Detail::RemoveStaleTemporaries(folder);
  Descriptor = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (Descriptor < 0 && !NoUnnamedFiles(errno)) ThrowWriteError(FileName);
  for (int attempt = 0; Descriptor < 0; ++attempt) {
    auto candidate = Detail::TemporaryName(TargetPath);
    const Detail::TEndingSignalsHeld held;
    Descriptor = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Descriptor >= 0)
      KeepTemporaryPath(std::move(candidate));
    else if (errno != EEXIST || attempt == 100)
      ThrowWriteError(FileName);
  }
  KeepOwnerAndMode(Descriptor, TargetPath);
}

void TReplacingFile::Write(std::string_view Bytes) {
  Buffer.append(Bytes);
  if (Buffer.size() >= FlushSize) Flush();
}

void TReplacingFile::Commit() {
  Flush();
  if (!Replaces) {
    const int descriptor = std::exchange(Descriptor, -1);
    if (OwnsDescriptor && close(descriptor) != 0) ThrowWriteError(FileName);
    return;
  }
  if (fsync(Descriptor) != 0) Fail();
  if (TemporaryPath.empty()) NameTemporary();
  if (close(std::exchange(Descriptor, -1)) != 0) Fail();
  {
    const Detail::TEndingSignalsHeld held;
    if (rename(TemporaryPath.c_str(), TargetPath.c_str()) != 0) Fail();
    Detail::ForgetTemporary(TemporaryPath);
    TemporaryPath.clear();
  }
  SyncFolder(TargetPath);
}

void TReplacingFile::Flush() {
  std::string_view pending = Buffer;
  while (!pending.empty()) {
    const auto written = write(Descriptor, pending.data(), pending.size());
    if (written < 0 && errno == EINTR) continue;
    // A write that takes nothing, and says no more, finds no room.
    if (written == 0) errno = ENOSPC;
    if (written <= 0) Fail();
    pending.remove_prefix(static_cast<std::size_t>(written));
  }
  Buffer.clear();
}

void TReplacingFile::NameTemporary() {
  // Linking an unnamed file through /proc needs no privilege, unlike linking it by descriptor.
  const std::string unnamed = "/proc/self/fd/" + std::to_string(Descriptor);
  for (int attempt = 0;; ++attempt) {
    auto candidate = Detail::TemporaryName(TargetPath);
    const Detail::TEndingSignalsHeld held;
    if (linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      KeepTemporaryPath(std::move(candidate));
      return;
    }
    if (errno != EEXIST || attempt == 100) Fail();
  }
}

void TReplacingFile::Discard() {
  if (Descriptor >= 0 && OwnsDescriptor) close(Descriptor);
  Descriptor = -1;
  if (!TemporaryPath.empty()) {
    unlink(TemporaryPath.c_str());
    Detail::ForgetTemporary(TemporaryPath);
  }
  TemporaryPath.clear();
}

void TReplacingFile::KeepTemporaryPath(std::string Path) {
  TemporaryPath = std::move(Path);
  Detail::RecordTemporary(TemporaryPath);
}

void TReplacingFile::Fail() {
  // Discarding must not put its own errno in place of the failure's.
  const int failure = errno;
  Discard();
  errno = failure;
  ThrowWriteError(FileName);
}

}  // namespace Platform
