#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "Descriptor.h"
#include "platform/FileError.h"

namespace Platform {

namespace {

constexpr std::size_t kReadChunk = 1 << 16;

// A folder is let through to its read, which fails with the system's own reason.
bool ReadLikeARegularFile(mode_t mode) {
  return S_ISREG(mode) || S_ISDIR(mode);
}

std::string KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t mebibyte = std::size_t{1} << 20;
  if (bytes % mebibyte == 0) return std::to_string(bytes / mebibyte) + " MiB";
  return std::to_string(bytes) + " bytes";
}

[[noreturn]] void ThrowNotRegular(const std::string& fileName, mode_t mode) {
  throw EFileError("Cannot read file " + fileName + ": it is " + KindOf(mode) +
                   ", not a regular file");
}

[[noreturn]] void ThrowTooLarge(const std::string& fileName, std::size_t limit, bool regular) {
  throw EFileError("Cannot read file " + fileName + ": " +
                   (regular ? "larger than " + SizeText(limit) + ", the most read from it"
                            : "more than " + SizeText(limit) +
                                  ", the most read from a file that is not regular"));
}

bool Missing(int errorNumber) {
  return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

bool ReadInto(const std::string& fileName, const TReadRules& rules, std::string& bytes) {
  const bool refuse = rules.SpecialFiles == TSpecialFiles::Refuse;
  struct stat info {};
  // Looked at before it is opened: opening a FIFO waits for its writer, and opening a device may
  // act on it.
  if (stat(fileName.c_str(), &info) != 0) {
    if (Missing(errno)) return false;
    ThrowOpenError(fileName, errno);
  }
  if (refuse && !ReadLikeARegularFile(info.st_mode)) ThrowNotRegular(fileName, info.st_mode);
  // Should a FIFO take the file's place meanwhile, opening it still does not wait.
  const int opened =
      open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (refuse ? O_NONBLOCK : 0));
  if (opened < 0) {
    if (Missing(errno)) return false;
    ThrowOpenError(fileName, errno);
  }
  const Detail::TDescriptor descriptor(opened);
  if (fstat(descriptor.Get(), &info) != 0) ThrowReadError(fileName, errno);
  const bool regular = ReadLikeARegularFile(info.st_mode);
  if (refuse && !regular) ThrowNotRegular(fileName, info.st_mode);
  if (refuse) fcntl(descriptor.Get(), F_SETFL, fcntl(descriptor.Get(), F_GETFL) & ~O_NONBLOCK);

  const std::size_t limit = regular ? rules.MaxBytes : std::min(rules.MaxBytes, kStreamByteLimit);
  std::string result;
  if (regular && info.st_size > 0) {
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > limit) ThrowTooLarge(fileName, limit, regular);
    // One more byte than the size, so that the read that finds the end is the second one.
    result.resize(size + 1);
  }
  std::size_t filled = 0;
  for (;;) {
    if (filled == result.size()) {
      // At the limit, one byte more tells whether the file goes on, with no room made for it.
      if (filled == limit) {
        char probe = 0;
        if (Detail::ReadSome(descriptor.Get(), &probe, 1, fileName) > 0)
          ThrowTooLarge(fileName, limit, regular);
        break;
      }
      result.resize(std::min(filled + kReadChunk, limit));
    }
    const auto count = Detail::ReadSome(descriptor.Get(), result.data() + filled,
                                        result.size() - filled, fileName);
    if (count == 0) break;
    filled += count;
    // A regular file that grew past its size.
    if (filled > limit) ThrowTooLarge(fileName, limit, regular);
  }
  result.resize(filled);
  bytes = std::move(result);
  return true;
}

}  // namespace

bool ReadWholeFileIfExists(const std::string& fileName, const TReadRules& rules,
                           std::string& bytes) {
  try {
    return ReadInto(fileName, rules, bytes);
  } catch (const std::bad_alloc&) {
    throw EFileError("Not enough memory to read file " + fileName);
  }
}

std::string ReadWholeFile(const std::string& fileName, const TReadRules& rules) {
  std::string bytes;
  if (!ReadWholeFileIfExists(fileName, rules, bytes)) ThrowOpenError(fileName, ENOENT);
  return bytes;
}

}  // namespace Platform
