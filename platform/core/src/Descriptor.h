// An open file descriptor, closed with its owner, and reads that a signal does not break off.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "platform/FileError.h"

namespace Platform::Detail {

class TDescriptor {
 public:
  explicit TDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~TDescriptor() { close(descriptor_); }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

// read(2) retried after a signal; a failure throws the read error naming fileName.
inline std::size_t ReadSome(int descriptor, char* data, std::size_t size,
                            const std::string& fileName) {
  for (;;) {
    const auto count = read(descriptor, data, size);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) ThrowReadError(fileName, errno);
  }
}

}  // namespace Platform::Detail
