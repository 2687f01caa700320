// The level bands as the documents say them: both manual pages and the README give each band's
// words as the generator's table makes them (the help texts are made from it).
#include <gtest/gtest.h>

#include <string>

#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/Generator.h"

namespace U_Zarnel::Testing {
namespace {

// The words of a text without its markup (scdoc's *bold* and _underline_, Markdown's `code`) and
// with every run of white space one space, so that folding a line elsewhere changes nothing.
std::string Plain(const std::string& Text) {
  std::string Words;
  for (const char Character : Text) {
    if (Character == '*' || Character == '_' || Character == '`') continue;
    const bool Space = Character == ' ' || Character == '\t' || Character == '\n';
    if (Space && (Words.empty() || Words.back() == ' ')) continue;
    Words += Space ? ' ' : Character;
  }
  return Words;
}

TEST(LevelBandsTest, ManualPagesAndReadmeSayTheGeneratorsBands) {
  const std::vector<std::string> Bands = LevelBandLines();
  ASSERT_EQ(Bands.size(), AllLevels.size() + 1);
  for (const char* Document :
       {"data/man/zarnel-dic.1.scd.in", "data/man/zarnel.6.scd.in", "README.md"}) {
    const std::string Text =
        Plain(Platform::ReadWholeFile(std::string(ZARNEL_SOURCE_DIR) + "/" + Document, {}));
    for (const std::string& Band : Bands)
      EXPECT_NE(Text.find(Plain(Band)), std::string::npos) << Document << " lacks: " << Band;
  }
}

TEST(LevelBandsTest, EachLevelNamesItsOwnBand) {
  const std::vector<std::string> Bands = LevelBandLines();
  for (std::size_t Index = 0; Index < AllLevels.size(); ++Index)
    EXPECT_EQ(Bands[Index].rfind(std::string(LevelName(AllLevels[Index])) + " ", 0), 0u);
  // A band of rounds that no puzzle could meet would make the generator search in vain.
  for (const TLevel Level : AllLevels) {
    const TLevelBand Band = LevelBand(Level);
    EXPECT_LE(Band.MinRounds, Band.MaxRounds) << LevelName(Level);
    EXPECT_LE(Band.MaxRounds, WordLineCount) << LevelName(Level);
  }
  EXPECT_LT(LevelBand(TLevel::Easy).MaxRounds, LevelBand(TLevel::Medium).MinRounds);
  EXPECT_LT(LevelBand(TLevel::Medium).MaxRounds, LevelBand(TLevel::Hard).MinRounds);
}

}  // namespace
}  // namespace U_Zarnel::Testing
