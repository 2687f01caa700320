// Byte-string routines. Strings are single-byte texts and are never converted between character
// sets.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// ASCII lower-casing: only 'A' to 'Z' change; every other byte, 0x80 and up included, stays.
std::string LowerCase(std::string_view Text);

// Locale-aware lower-casing for the Western single-byte code page (Windows-1252): besides 'A' to
// 'Z', the accented capitals 0xC0-0xDE (except 0xD7, the multiplication sign) map to 0xE0-0xFE, and
// 0x8A, 0x8C, 0x8E, 0x9F (S, OE, Z with caron, Y with diaeresis) map to 0x9A, 0x9C, 0x9E, 0xFF.
// Every other byte stays.
std::string AnsiLowerCase(std::string_view Text);
char AnsiLowerChar(char C);

}  // namespace Platform
