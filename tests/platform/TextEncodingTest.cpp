// Telling UTF-8 from the Western single-byte set, and reading both as characters.
#include <gtest/gtest.h>

#include <string>

#include "zarnel/platform/TextEncoding.h"

namespace Platform {
namespace {

struct TUtf8Case {
  const char* Name;
  std::string Bytes;
  bool WellFormed;
};

// GoogleTest finds this by the argument's type and prints the case name in place of raw bytes.
void PrintTo(const TUtf8Case& C, std::ostream* Out) {
  *Out << C.Name;
}

class Utf8Test : public testing::TestWithParam<TUtf8Case> {};

TEST_P(Utf8Test, IsToldFromOtherBytes) {
  EXPECT_EQ(IsUtf8(GetParam().Bytes), GetParam().WellFormed);
}

// The refused cases mark the borders of UTF-8. C0 AF, E0 80 AF and F0 80 80 AF all spell U+002F in
// more bytes than it needs; ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would be
// U+110000, one past the last code point. The C3 before A is a string of its own because the
// escape would otherwise take the A as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Test,
    testing::Values(TUtf8Case{"Empty", "", true}, TUtf8Case{"Ascii", "Puzzle 5\r\n", true},
                    TUtf8Case{"TwoBytes", "\xC3\xA9", true},
                    TUtf8Case{"ThreeBytes", "\xE2\x82\xAC", true},
                    TUtf8Case{"FourBytes", "\xF0\x9F\x98\x80", true},
                    TUtf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", true},
                    TUtf8Case{"WesternLetter", "caf\xE9", false},
                    TUtf8Case{"LoneContinuation", "\x80", false},
                    TUtf8Case{"CutShort", "\xE2\x82", false},
                    TUtf8Case{"CutShortBeforeAscii", std::string("\xC3") + "A", false},
                    TUtf8Case{"OverlongSlash", "\xC0\xAF", false},
                    TUtf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false},
                    TUtf8Case{"OverlongFourBytes", "\xF0\x80\x80\xAF", false},
                    TUtf8Case{"SurrogateHalf", "\xED\xA0\x80", false},
                    TUtf8Case{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", false},
                    TUtf8Case{"LeadByteF5", "\xF5\x80\x80\x80", false}),
    [](const testing::TestParamInfo<TUtf8Case>& Info) { return Info.param.Name; });

TEST(TextEncoding, WesternBytesBecomeTheirCharacters) {
  EXPECT_EQ(Utf8FromWestern("P\xF9zzle \x80 \x9F\xFF"),
            "P\xC3\xB9zzle \xE2\x82\xAC \xC5\xB8\xC3\xBF");
  // An unassigned byte stands for the control character of its number.
  EXPECT_EQ(Utf8FromWestern("\x81"), "\xC2\x81");
}

TEST(TextEncoding, EveryWesternByteComesBackAsOneCharacter) {
  for (int Byte = 1; Byte < 256; ++Byte) {
    const std::string Text(1, static_cast<char>(Byte));
    // Compares two routes from a byte to a character: through UTF-8 and back, and straight from
    // WesternCharacter.
    const std::string Utf8 = Utf8FromWestern(Text);
    ASSERT_TRUE(IsUtf8(Utf8)) << Byte;
    EXPECT_EQ(Utf8Characters(Utf8), std::u32string(1, WesternCharacter(Byte))) << Byte;
  }
}

TEST(TextEncoding, CharactersAreCodePoints) {
  EXPECT_EQ(Utf8Characters("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"a\u00E9\u20AC\U0001F600");
  // 0xE9 opens a three-byte sequence, but z cannot continue it: the lead byte alone becomes U+FFFD
  // and z is kept.
  EXPECT_EQ(Utf8Characters("a\xE9z"), U"a\uFFFDz");
}

}  // namespace
}  // namespace Platform
