#include "zarnel/platform/TextEncoding.h"

#include <array>
#include <cstddef>

namespace Platform {

namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F; the rest of the set is Latin-1.
constexpr std::array<char32_t, 32> Western80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  //
};

bool IsContinuation(unsigned char Byte) {
  return (Byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence that starts at Text[At], or 0 when there is none.
std::size_t SequenceLength(std::string_view Text, std::size_t At) {
  const auto Lead = static_cast<unsigned char>(Text[At]);
  if (Lead < 0x80) return 1;
  // The second byte's range shuts out overlong forms, surrogate halves and code points above
  // U+10FFFF; the bytes after it are plain continuation bytes.
  std::size_t Length = 0;
  unsigned char Low = 0x80, High = 0xBF;
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3;
    if (Lead == 0xE0) Low = 0xA0;
    if (Lead == 0xED) High = 0x9F;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4;
    if (Lead == 0xF0) Low = 0x90;
    if (Lead == 0xF4) High = 0x8F;
  } else {
    return 0;
  }
  if (Text.size() - At < Length) return 0;
  const auto Second = static_cast<unsigned char>(Text[At + 1]);
  if (Second < Low || Second > High) return 0;
  for (std::size_t i = 2; i < Length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(Text[At + i]))) return 0;
  }
  return Length;
}

void AppendUtf8(std::string& Out, char32_t Character) {
  if (Character < 0x80) {
    Out += static_cast<char>(Character);
  } else if (Character < 0x800) {
    Out += static_cast<char>(0xC0 | (Character >> 6));
    Out += static_cast<char>(0x80 | (Character & 0x3F));
  } else {
    // The Western set reaches no further than the Basic Multilingual Plane.
    Out += static_cast<char>(0xE0 | (Character >> 12));
    Out += static_cast<char>(0x80 | ((Character >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Character & 0x3F));
  }
}

}  // namespace

char32_t WesternCharacter(unsigned char Byte) {
  return Byte >= 0x80 && Byte <= 0x9F ? Western80To9F[Byte - 0x80] : Byte;
}

bool IsUtf8(std::string_view Text) {
  for (std::size_t At = 0; At < Text.size();) {
    const std::size_t Length = SequenceLength(Text, At);
    if (Length == 0) return false;
    At += Length;
  }
  return true;
}

std::string Utf8FromWestern(std::string_view Text) {
  std::string Utf8;
  Utf8.reserve(Text.size());
  for (const char Byte : Text) AppendUtf8(Utf8, WesternCharacter(static_cast<unsigned char>(Byte)));
  return Utf8;
}

std::u32string Utf8Characters(std::string_view Utf8) {
  std::u32string Characters;
  for (std::size_t At = 0; At < Utf8.size();) {
    const std::size_t Length = SequenceLength(Utf8, At);
    if (Length == 0) {
      Characters += U'\uFFFD';
      ++At;
      continue;
    }
    const auto Lead = static_cast<unsigned char>(Utf8[At]);
    char32_t Character = Length == 1 ? Lead : Lead & (0x7F >> Length);
    for (std::size_t i = 1; i < Length; ++i) {
      Character = (Character << 6) | (static_cast<unsigned char>(Utf8[At + i]) & 0x3F);
    }
    Characters += Character;
    At += Length;
  }
  return Characters;
}

}  // namespace Platform
