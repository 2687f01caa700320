// An open file descriptor, closed with its owner, and reads that a signal does not break off.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "zarnel/platform/FileError.h"

namespace Platform::Detail {

class TDescriptor {
 public:
  explicit TDescriptor(int Descriptor) : Descriptor(Descriptor) {}
  ~TDescriptor() { close(Descriptor); }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return Descriptor; }

 private:
  int Descriptor;
};

// read(2) retried after a signal; a failure throws the read error naming fileName.
inline std::size_t ReadSome(int Descriptor, char* Data, std::size_t Size,
                            const std::string& FileName) {
  for (;;) {
    const auto count = read(Descriptor, Data, Size);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) ThrowReadError(FileName, errno);
  }
}

}  // namespace Platform::Detail
