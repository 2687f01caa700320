// Eight bytes of text handled as one 64-bit number, for loops that would otherwise branch on every
// byte. Each test below is exact per byte: it works on the low seven bits of each byte, where no
// sum or difference carries into the next.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace UDict {

inline constexpr std::uint64_t EachByte = 0x0101010101010101;
inline constexpr std::uint64_t HighBits = 0x80 * EachByte;
inline constexpr std::uint64_t LowBits = 0x7F * EachByte;

// The eight bytes at P, P[0] in the lowest byte.
inline std::uint64_t LoadLittleEndian(const char* P) {
  std::uint64_t bytes;
  std::memcpy(&bytes, P, sizeof bytes);
  if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
  return bytes;
}

inline void StoreLittleEndian(char* P, std::uint64_t Bytes) {
  if constexpr (std::endian::native == std::endian::big) Bytes = __builtin_bswap64(Bytes);
  std::memcpy(P, &Bytes, sizeof Bytes);
}

// The eight bytes at P, P[0] in the highest byte, so that they compare as numbers as they do as
// text.
inline std::uint64_t LoadBigEndian(const char* P) {
  std::uint64_t bytes;
  std::memcpy(&bytes, P, sizeof bytes);
  if constexpr (std::endian::native == std::endian::little) bytes = __builtin_bswap64(bytes);
  return bytes;
}

inline void StoreBigEndian(char* P, std::uint64_t Bytes) {
  if constexpr (std::endian::native == std::endian::little) Bytes = __builtin_bswap64(Bytes);
  std::memcpy(P, &Bytes, sizeof Bytes);
}

// Bit 7 of every zero byte of Bytes, and no other bit. (The shorter usual test may also mark the
// byte above a zero.)
inline std::uint64_t ZeroByteBits(std::uint64_t Bytes) {
  return ~(((Bytes & LowBits) + LowBits) | Bytes | LowBits);
}

// Bit 7 of every byte of Bytes that equals Byte.
inline std::uint64_t EqualByteBits(std::uint64_t Bytes, unsigned char Byte) {
  return ZeroByteBits(Bytes ^ (Byte * EachByte));
}

// Bit 7 of every byte of Bytes that is an ASCII letter, of either case.
inline std::uint64_t LetterBits(std::uint64_t Bytes) {
  const std::uint64_t low = (Bytes | 0x20 * EachByte) & LowBits;
  const std::uint64_t fromA = low + (0x80 - 'a') * EachByte;  // bit 7 set from 'a' on
  const std::uint64_t toZ = (0x80 + 'z') * EachByte - low;    // bit 7 set up to 'z'
  return fromA & toZ & ~Bytes & HighBits;
}

// Bit 7 of every byte of Bytes that is one of 'a' to 'z'.
inline std::uint64_t LowerLetterBits(std::uint64_t Bytes) {
  const std::uint64_t low = Bytes & LowBits;
  const std::uint64_t fromA = low + (0x80 - 'a') * EachByte;  // bit 7 set from 'a' on
  const std::uint64_t toZ = (0x80 + 'z') * EachByte - low;    // bit 7 set up to 'z'
  return fromA & toZ & ~Bytes & HighBits;
}

// Whether Bits (LetterBits or LowerLetterBits) marks every byte of Text, eight bytes at a time;
// the last bytes of a text of eight or more in one look that overlaps the look before.
template <std::uint64_t (*Bits)(std::uint64_t)>
bool EveryByteIs(std::string_view Text) {
  if (Text.size() < 8) {
    for (const char byte : Text)
      if ((Bits(static_cast<unsigned char>(byte)) & 0x80) == 0) return false;
    return true;
  }
  for (std::size_t at = 0; Text.size() - at > 8; at += 8)
    if (Bits(LoadLittleEndian(Text.data() + at)) != HighBits) return false;
  return Bits(LoadLittleEndian(Text.data() + Text.size() - 8)) == HighBits;
}

}  // namespace UDict
