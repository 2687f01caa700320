#include "zarnel/platform/WholeFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

#include "Descriptor.h"
#include "zarnel/platform/FileError.h"

namespace Platform {

namespace {

constexpr std::size_t ReadChunk = 1 << 16;

// A folder is let through to its read, which fails with the system's own reason.
bool ReadLikeARegularFile(mode_t Mode) {
  return S_ISREG(Mode) || S_ISDIR(Mode);
}

std::string KindOf(mode_t Mode) {
  if (S_ISFIFO(Mode)) return "a FIFO";
  if (S_ISCHR(Mode)) return "a character device";
  if (S_ISBLK(Mode)) return "a block device";
  if (S_ISSOCK(Mode)) return "a socket";
  return "a special file";
}

std::string SizeText(std::size_t Bytes) {
  constexpr std::size_t Mebibyte = std::size_t{1} << 20;
  if (Bytes % Mebibyte == 0) return std::to_string(Bytes / Mebibyte) + " MiB";
  return std::to_string(Bytes) + " bytes";
}

[[noreturn]] void ThrowNotRegular(const std::string& FileName, mode_t Mode) {
  throw EFileError(
      "Cannot read file " + FileName + ": it is " + KindOf(Mode) + ", not a regular file",
      TFileFault::Unreadable);
}

[[noreturn]] void ThrowTooLarge(const std::string& FileName, std::size_t Limit, bool Regular) {
  throw EFileError("Cannot read file " + FileName + ": " +
                       (Regular ? "larger than " + SizeText(Limit) + ", the most read from it"
                                : "more than " + SizeText(Limit) +
                                      ", the most read from a file that is not regular"),
                   TFileFault::TooLarge);
}

bool Missing(int ErrorNumber) {
  return ErrorNumber == ENOENT || ErrorNumber == ENOTDIR;
}

constexpr std::size_t LargePage = std::size_t{2} << 20;

// A fresh page costs a fault of its own, 2 to 4 microseconds, when the read first writes to it. A
// buffer of a large page or more asks for large pages, which come at one fault for 512 small ones;
// the page its block begins on is its own too. Where the system has none, it keeps small ones.
void AskForLargePages(char* Data, std::size_t Size) {
  if (Size < LargePage) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(Data) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(Data) + Size) / page * page;
#ifdef MADV_HUGEPAGE
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// Both kinds of buffer are filled alike.
void ResizeTo(std::string& Bytes, std::size_t Size) {
  Bytes.resize(Size);
}
void ResizeTo(TByteBuffer& Bytes, std::size_t Size) {
  // Begun on a large page's boundary, a buffer of a few large pages has its first one whole.
  // Only the first block: a stream's buffer grows by doubling.
  if (Bytes.Capacity() == 0 && Size >= LargePage) Bytes.ReserveAligned(Size, LargePage);
  Bytes.Resize(Size);
}
char* DataOf(std::string& Bytes) {
  return Bytes.data();
}
char* DataOf(TByteBuffer& Bytes) {
  return Bytes.Data();
}
std::size_t SizeOf(const std::string& Bytes) {
  return Bytes.size();
}
std::size_t SizeOf(const TByteBuffer& Bytes) {
  return Bytes.Size();
}

template <typename TBytes>
bool ReadInto(const std::string& FileName, const TReadRules& Rules, TBytes& Bytes) {
  const bool refuse = Rules.SpecialFiles == TSpecialFiles::Refuse;
  struct stat info {};
  // Looked at before it is opened: opening a FIFO waits for its writer, and opening a device may
  // act on it.
  if (stat(FileName.c_str(), &info) != 0) {
    if (Missing(errno)) return false;
    ThrowOpenError(FileName, errno);
  }
  if (refuse && !ReadLikeARegularFile(info.st_mode)) ThrowNotRegular(FileName, info.st_mode);
  // Should a FIFO take the file's place meanwhile, opening it still does not wait.
  const int opened =
      open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (refuse ? O_NONBLOCK : 0));
  if (opened < 0) {
    if (Missing(errno)) return false;
    ThrowOpenError(FileName, errno);
  }
  const Detail::TDescriptor descriptor(opened);
  if (fstat(descriptor.Get(), &info) != 0) ThrowReadError(FileName, errno);
  const bool regular = ReadLikeARegularFile(info.st_mode);
  if (refuse && !regular) ThrowNotRegular(FileName, info.st_mode);
  if (refuse) fcntl(descriptor.Get(), F_SETFL, fcntl(descriptor.Get(), F_GETFL) & ~O_NONBLOCK);

  const std::size_t limit = regular ? Rules.MaxBytes : std::min(Rules.MaxBytes, StreamByteLimit);
  TBytes result;
  if (regular && info.st_size > 0) {
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > limit) ThrowTooLarge(FileName, limit, regular);
    // One more byte than the size, so that the read that finds the end is the second one.
    ResizeTo(result, size + 1);
    AskForLargePages(DataOf(result), size + 1);
  }
  std::size_t filled = 0;
  for (;;) {
    if (filled == SizeOf(result)) {
      // At the limit, one byte more tells whether the file goes on, with no room made for it.
      if (filled == limit) {
        char probe = 0;
        if (Detail::ReadSome(descriptor.Get(), &probe, 1, FileName) > 0)
          ThrowTooLarge(FileName, limit, regular);
        break;
      }
      ResizeTo(result, std::min(filled + ReadChunk, limit));
    }
    const auto count = Detail::ReadSome(descriptor.Get(), DataOf(result) + filled,
                                        SizeOf(result) - filled, FileName);
    if (count == 0) break;
    filled += count;
    // A regular file that grew past its size.
    if (filled > limit) ThrowTooLarge(FileName, limit, regular);
  }
  ResizeTo(result, filled);
  Bytes = std::move(result);
  return true;
}

template <typename TBytes>
bool ReadIfExists(const std::string& FileName, const TReadRules& Rules, TBytes& Bytes) {
  try {
    return ReadInto(FileName, Rules, Bytes);
  } catch (const std::bad_alloc&) {
    throw EFileError("Not enough memory to read file " + FileName, TFileFault::OutOfMemory);
  }
}

}  // namespace

bool ReadWholeFileIfExists(const std::string& FileName, const TReadRules& Rules,
                           std::string& Bytes) {
  return ReadIfExists(FileName, Rules, Bytes);
}

std::string ReadWholeFile(const std::string& FileName, const TReadRules& Rules) {
  std::string bytes;
  if (!ReadWholeFileIfExists(FileName, Rules, bytes)) ThrowOpenError(FileName, ENOENT);
  return bytes;
}

TByteBuffer ReadWholeFileBuffer(const std::string& FileName, const TReadRules& Rules) {
  TByteBuffer bytes;
  if (!ReadIfExists(FileName, Rules, bytes)) ThrowOpenError(FileName, ENOENT);
  return bytes;
}

}  // namespace Platform
