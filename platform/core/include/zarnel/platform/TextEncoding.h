// The text of files that people write by hand and the program shows: UTF-8, or the Western
// single-byte set (Windows-1252) that older editors write. Word lists and the letters of the game
// stay single-byte strings (Strings.h); only text that is shown as it was written comes here.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Windows-1252's character for Byte. The five bytes that the set leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of their own number.
char32_t WesternCharacter(unsigned char Byte);

// Whether Text is well-formed UTF-8: every sequence in its shortest form, no surrogate halves,
// nothing above U+10FFFF.
bool IsUtf8(std::string_view Text);

// Text in the Western set, written as UTF-8.
std::string Utf8FromWestern(std::string_view Text);

// The characters of Utf8, one code point each; a byte that starts no well-formed sequence gives
// U+FFFD, the replacement character.
std::u32string Utf8Characters(std::string_view Utf8);

}  // namespace Platform
