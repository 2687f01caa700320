#include "platform/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/FileError.h"
#include "platform/FileNames.h"

namespace Platform {

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

// Writing through a symbolic link replaces the file it points to, not the link.
std::string ResolvedTarget(const std::string& fileName) {
  struct stat info {};
  if (lstat(fileName.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return fileName;
  std::error_code error;
  auto resolved = std::filesystem::canonical(fileName, error);
  return error ? fileName : resolved.string();
}

std::string TemporaryName(const std::string& targetPath) {
  static std::atomic<unsigned> counter{0};
  const auto folder = ExtractFilePath(targetPath);
  const auto base = std::string_view(targetPath).substr(folder.size());
  return folder + "." + std::string(base) + ".tmp-" + std::to_string(getpid()) + "-" +
         std::to_string(counter++);
}

void SyncFolder(const std::string& path) {
  auto folder = ExtractFilePath(path);
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);  // best effort: the rename itself already happened
  close(descriptor);
}

}  // namespace

TReplacingFile::TReplacingFile(std::string fileName)
    : fileName_(std::move(fileName)), targetPath_(ResolvedTarget(fileName_)) {
  for (int attempt = 0; descriptor_ < 0; ++attempt) {
    auto candidate = TemporaryName(targetPath_);
    descriptor_ = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ >= 0)
      temporaryPath_ = std::move(candidate);
    else if (errno != EEXIST || attempt == 100)
      ThrowWriteError(fileName_);
  }
  struct stat target {};
  if (stat(targetPath_.c_str(), &target) == 0) fchmod(descriptor_, target.st_mode & 07777);
}

TReplacingFile::~TReplacingFile() {
  Discard();
}

void TReplacingFile::Write(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= kFlushSize) Flush();
}

void TReplacingFile::Commit() {
  Flush();
  if (fsync(descriptor_) != 0) Fail();
  const int descriptor = descriptor_;
  descriptor_ = -1;
  if (close(descriptor) != 0) Fail();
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

void TReplacingFile::Discard() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
  temporaryPath_.clear();
}

void TReplacingFile::Fail() {
  Discard();
  ThrowWriteError(fileName_);
}

}  // namespace Platform
