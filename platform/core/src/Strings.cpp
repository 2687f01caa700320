/*
 * Lowers single-byte text one byte at a time, without asking the locale: either ASCII letters
 * alone, or Windows-1252's accented capitals too.
 */
#include "zarnel/platform/Strings.h"

namespace Platform {

namespace {

char AsciiLowerChar(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C + ('a' - 'A')) : C;
}

}  // namespace

std::string LowerCase(std::string_view Text) {
  std::string result(Text);
  for (char& c : result) c = AsciiLowerChar(c);
  return result;
}

char AnsiLowerChar(char C) {
  const auto byte = static_cast<unsigned char>(C);
  // These capitals lie 0x20 below their small letters: 0xC4 becomes 0xE4. 0xD7, the multiplication
  // sign, has no case and stays.
  if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<char>(byte + 0x20);
  switch (byte) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
      return static_cast<char>(byte + 0x10);
    case 0x9F:
      return static_cast<char>(0xFF);
    default:
      return AsciiLowerChar(C);
  }
}

std::string AnsiLowerCase(std::string_view Text) {
  std::string result(Text);
  for (char& c : result) c = AnsiLowerChar(c);
  return result;
}

}  // namespace Platform
