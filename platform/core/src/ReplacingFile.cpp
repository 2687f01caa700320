#include "platform/ReplacingFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "Temporaries.h"
#include "platform/FileError.h"
#include "platform/FileNames.h"

namespace Platform {

namespace {

constexpr std::size_t kFlushSize = 1 << 16;
// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// A write past the file-size limit then fails with EFBIG, which is reported like a full disk,
// instead of ending the process with SIGXFSZ. A handler the program chose stays.
void ReportFileSizeLimitAsAnError() {
  struct sigaction current {};
  if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
    signal(SIGXFSZ, SIG_IGN);
}

// Whether the existing file is one to write into rather than replace: anything but a regular file
// or a folder (over which the rename fails).
bool WrittenInto(const std::string& fileName) {
  struct stat info {};
  return stat(fileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

// The file that a chain of symbolic links from fileName ends in, whether it exists or not.
std::string ReplacedPath(const std::string& fileName) {
  std::string path = fileName;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char target[PATH_MAX];
    const auto length = readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) ThrowWriteError(fileName);
    const std::string next(target, static_cast<std::size_t>(length));
    path = next.starts_with('/') ? next : ExtractFilePath(path) + next;
  }
  ThrowWriteError(fileName);
}

// The replaced file's owner, group and permissions, as far as the process may give them.
void KeepOwnerAndMode(int descriptor, const std::string& targetPath) {
  struct stat target {};
  if (stat(targetPath.c_str(), &target) != 0) return;
  // Giving a file away takes privileges; a plain user may still give it a group of their own.
  if ((target.st_uid != geteuid() || target.st_gid != getegid()) &&
      fchown(descriptor, target.st_uid, target.st_gid) != 0 &&
      fchown(descriptor, static_cast<uid_t>(-1), target.st_gid) != 0) {
    // The new file stays the process's own.
  }
  fchmod(descriptor, target.st_mode & 07777);
}

void SyncFolder(const std::string& path) {
  auto folder = ExtractFilePath(path);
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);  // best effort: the rename itself already happened
  close(descriptor);
}

// File systems without unnamed files refuse O_TMPFILE with one of these.
bool NoUnnamedFiles(int errorNumber) {
  return errorNumber == EOPNOTSUPP || errorNumber == EISDIR || errorNumber == EINVAL;
}

}  // namespace

TReplacingFile::TReplacingFile(std::string fileName) : fileName_(std::move(fileName)) {
  ReportFileSizeLimitAsAnError();
  if (WrittenInto(fileName_)) {
    replaces_ = false;
    targetPath_ = fileName_;
    descriptor_ = open(fileName_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) ThrowWriteError(fileName_);
    return;
  }
  targetPath_ = ReplacedPath(fileName_);
  OpenReplacement();
}

TReplacingFile::TReplacingFile(int descriptor, std::string name)
    : fileName_(std::move(name)),
      targetPath_(fileName_),
      descriptor_(descriptor),
      replaces_(false),
      ownsDescriptor_(false) {
  ReportFileSizeLimitAsAnError();
}

TReplacingFile::~TReplacingFile() {
  Discard();
}

void TReplacingFile::OpenReplacement() {
  const auto folder = ExtractFilePath(targetPath_);
  Detail::RemoveStaleTemporaries(folder);
  descriptor_ = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (descriptor_ < 0 && !NoUnnamedFiles(errno)) ThrowWriteError(fileName_);
  for (int attempt = 0; descriptor_ < 0; ++attempt) {
    auto candidate = Detail::TemporaryName(targetPath_);
    descriptor_ = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ >= 0)
      temporaryPath_ = std::move(candidate);
    else if (errno != EEXIST || attempt == 100)
      ThrowWriteError(fileName_);
  }
  KeepOwnerAndMode(descriptor_, targetPath_);
}

void TReplacingFile::Write(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= kFlushSize) Flush();
}

void TReplacingFile::Commit() {
  Flush();
  if (!replaces_) {
    const int descriptor = std::exchange(descriptor_, -1);
    if (ownsDescriptor_ && close(descriptor) != 0) ThrowWriteError(fileName_);
    return;
  }
  if (fsync(descriptor_) != 0) Fail();
  if (temporaryPath_.empty()) NameTemporary();
  if (close(std::exchange(descriptor_, -1)) != 0) Fail();
  if (rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0) Fail();
  temporaryPath_.clear();
  SyncFolder(targetPath_);
}

void TReplacingFile::Flush() {
  std::string_view pending = buffer_;
  while (!pending.empty()) {
    const auto written = write(descriptor_, pending.data(), pending.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail();
    pending.remove_prefix(static_cast<std::size_t>(written));
  }
  buffer_.clear();
}

void TReplacingFile::NameTemporary() {
  // Linking an unnamed file through /proc needs no privilege, unlike linking it by descriptor.
  const std::string unnamed = "/proc/self/fd/" + std::to_string(descriptor_);
  for (int attempt = 0;; ++attempt) {
    auto candidate = Detail::TemporaryName(targetPath_);
    if (linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporaryPath_ = std::move(candidate);
      return;
    }
    if (errno != EEXIST || attempt == 100) Fail();
  }
}

void TReplacingFile::Discard() {
  if (descriptor_ >= 0 && ownsDescriptor_) close(descriptor_);
  descriptor_ = -1;
  if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
  temporaryPath_.clear();
}

void TReplacingFile::Fail() {
  Discard();
  ThrowWriteError(fileName_);
}

}  // namespace Platform
