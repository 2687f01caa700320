/*
 * Reads at most maxBytes from the beginning of a file, looping because one read may return fewer
 * bytes than asked; a shorter file gives a shorter string.
 */
#include "platform/FileStart.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileError.h"

namespace Platform {

std::string ReadFileStart(const std::string& fileName, std::size_t maxBytes) {
  const int descriptor = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) ThrowOpenError(fileName, errno);
  std::string bytes(maxBytes, '\0');
  std::size_t filled = 0;
  while (filled < maxBytes) {
    const auto count = read(descriptor, bytes.data() + filled, maxBytes - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      // Saved first, since close may overwrite errno.
      const int error = errno;
      close(descriptor);
      ThrowReadError(fileName, error);
    }
    // End of file before the limit.
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  close(descriptor);
  bytes.resize(filled);
  return bytes;
}

}  // namespace Platform
