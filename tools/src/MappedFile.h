// A regular file's bytes mapped where they lie, read only, for a command that reads a few of
// them; anything that cannot be mapped (a FIFO, a device, an empty or missing file) is left to
// the loader, which reads it as a stream or says what is wrong.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ZarnelDic {

class TMappedFile {
 public:
  // Empty Bytes() when the file could not be mapped.
  explicit TMappedFile(const std::string& FileName);
  ~TMappedFile();
  TMappedFile(const TMappedFile&) = delete;
  TMappedFile& operator=(const TMappedFile&) = delete;

  std::string_view Bytes() const { return {static_cast<const char*>(Address), Size}; }

 private:
  void* Address = nullptr;
  std::size_t Size = 0;
};

}  // namespace ZarnelDic
