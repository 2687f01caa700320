// A 64-bit FNV-1a hash, to tell whether a file was made from the same words and holds the same
// answers: quick, the same on every machine, and no defence against a file forged on purpose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace U_Zarnel {

class TFingerprint {
 public:
  void Add(std::string_view Bytes) {
    for (const char Byte : Bytes) Add(static_cast<std::uint8_t>(Byte));
  }
  void Add(std::uint8_t Byte) {
    Hash ^= Byte;
    Hash *= 0x100000001B3u;
  }
  // Its four bytes, lowest first.
  void AddNumber(std::uint32_t Number) {
    for (int Shift = 0; Shift < 32; Shift += 8) Add(static_cast<std::uint8_t>(Number >> Shift));
  }
  // Many bytes, eight at a time (each eight read lowest first, whatever the machine's byte order),
  // for a word list's worth in a fraction of a millisecond; then the rest one by one.
  void AddBulk(std::string_view Bytes) {
    std::size_t At = 0;
    for (; At + 8 <= Bytes.size(); At += 8) {
      std::uint64_t Eight = 0;
      for (std::size_t Byte = 0; Byte < 8; ++Byte)
        Eight |= std::uint64_t{static_cast<std::uint8_t>(Bytes[At + Byte])} << (8 * Byte);
      Hash ^= Eight;
      Hash *= 0x100000001B3u;
    }
    Add(Bytes.substr(At));
  }
  std::uint64_t Value() const { return Hash; }

 private:
  std::uint64_t Hash = 0xCBF29CE484222325u;
};

}  // namespace U_Zarnel
