/*
 * Checks that the two lower-casing functions differ on bytes above 0x7F: one leaves them alone,
 * the other maps Western capitals.
 */
#include "zarnel/platform/Strings.h"

#include <gtest/gtest.h>

namespace PlatformTests {
namespace {

TEST(LowerCase, ChangesOnlyAsciiCapitals) {
  EXPECT_EQ(Platform::LowerCase("Cat, DOG; @[`{"), "cat, dog; @[`{");
  EXPECT_EQ(Platform::LowerCase("\xC9T\xC9"), "\xC9t\xC9");
}

TEST(AnsiLowerCase, ChangesAccentedCapitalsOfTheWesternCodePage) {
  EXPECT_EQ(Platform::AnsiLowerCase("CAF\xC9"), "caf\xE9");
  // 0xD7 is the multiplication sign, so it must not gain 0x20 as its neighbours do.
  EXPECT_EQ(Platform::AnsiLowerCase("\xC0\xDE\xD7\xDF"), "\xE0\xFE\xD7\xDF");
  EXPECT_EQ(Platform::AnsiLowerCase("\x8A\x8C\x8E\x9F"), "\x9A\x9C\x9E\xFF");
  EXPECT_EQ(Platform::AnsiLowerCase("\xE9\x9A\x80\xFF"), "\xE9\x9A\x80\xFF");
}

}  // namespace
}  // namespace PlatformTests
