// Reads a fuzzer's bytes as a sequence of small values; past the end every read gives zeros, so
// any input is a complete program of operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace FuzzTargets {

class TFuzzInput {
 public:
  TFuzzInput(const std::uint8_t* Data, std::size_t Size)
      : Bytes(reinterpret_cast<const char*>(Data), Size) {}

  bool AtEnd() const { return Bytes.empty(); }
  std::uint8_t Byte() {
    if (Bytes.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(Bytes.front());
    Bytes.remove_prefix(1);
    return b;
  }
  bool Bit() { return (Byte() & 1) != 0; }
  // Bytes up to the next Separator (which is consumed) or the end.
  std::string Until(char Separator) {
    const std::size_t end = Bytes.find(Separator);
    std::string part(Bytes.substr(0, end));
    Bytes.remove_prefix(end == std::string_view::npos ? Bytes.size() : end + 1);
    return part;
  }
  // A string of a length given by the next byte.
  std::string Counted() {
    const std::size_t length = Byte();
    std::string part(Bytes.substr(0, length));
    Bytes.remove_prefix(part.size());
    return part;
  }

 private:
  std::string_view Bytes;
};

}  // namespace FuzzTargets
