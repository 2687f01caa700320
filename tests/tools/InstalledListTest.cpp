// Commands whose word list is left out use the game's Full.Dic: here the one the build makes
// beside the tool, as the tool finds it when it is not installed.
#include "ToolFixture.h"

namespace ToolTests {
namespace {

// Runs each test against the list at ZARNEL_FULL_DIC and skips it when reading that path gives no
// bytes, so a build without the list skips these tests instead of failing them.
class ZarnelDicInstalledList : public ToolTest {
 protected:
  void SetUp() override {
    if (ReadBytes(ZARNEL_FULL_DIC).empty()) GTEST_SKIP() << "the build made no Full.Dic";
  }
};

// A lone operand of lookup is taken as the word to find, not as the path of a list.
TEST_F(ZarnelDicInstalledList, LookupOfOneWordSearchesIt) {
  const TToolRun Run = RunZarnelDic({"lookup", "zebra"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "zebra\tfound\n");
}

TEST_F(ZarnelDicInstalledList, InfoListAndCheckWithoutDicReadIt) {
  const TToolRun Info = RunZarnelDic({"info"});
  EXPECT_EQ(Info.Status, 0) << Info.Err;
  EXPECT_TRUE(Info.Out.starts_with("file: " ZARNEL_FULL_DIC "\nform: encoded\n")) << Info.Out;

  const TToolRun List = RunZarnelDic({"list", "--first=q", "--last=q", "--min=4", "--max=4"});
  EXPECT_EQ(List.Status, 0) << List.Err;
  // The newline in front means quiz can't be the first line, so another four-letter q word has to
  // precede it.
  EXPECT_NE(List.Out.find("\nquiz\n"), std::string::npos) << List.Out;

  const TToolRun Check = RunZarnelDic({"check"});
  EXPECT_EQ(Check.Status, 0) << Check.Out;
  EXPECT_TRUE(Check.Out.ends_with(" lines are sound entries\n")) << Check.Out;
}

TEST_F(ZarnelDicInstalledList, SearchesWithoutDicReadIt) {
  // The first element spells out its type because the outer braces can't deduce one from nested
  // braces alone.
  for (const std::vector<std::string>& Args : {std::vector<std::string>{"match", "qu?z"},
                                               {"anagram", "ziqu"},
                                               {"rack", "zquix", "--min=4"}}) {
    // Each search reaches quiz its own way: ? stands for the i, ziqu uses all its letters, and
    // zquix leaves its x over.
    const TToolRun Run = RunZarnelDic(Args);
    EXPECT_EQ(Run.Status, 0) << Args.front() << ": " << Run.Err;
    // The added newline lets quiz match as a whole line even when it comes first.
    EXPECT_NE(("\n" + Run.Out).find("\nquiz\n"), std::string::npos) << Run.Out;
  }
}

TEST_F(ZarnelDicInstalledList, GenerateWithoutDicMakesThePuzzleOfIt) {
  const TToolRun Installed = RunZarnelDic({"generate", "--seed", "3"});
  EXPECT_EQ(Installed.Status, 0) << Installed.Err;
  EXPECT_TRUE(Installed.Out.starts_with("[Puzzle]\r\n")) << Installed.Out;
  // The same seed with the list named must give the same bytes, which shows which list was used by
  // default.
  EXPECT_EQ(Installed.Out, RunZarnelDic({"generate", "--seed", "3", ZARNEL_FULL_DIC}).Out);
}

TEST_F(ZarnelDicInstalledList, HelpNamesIt) {
  const TToolRun Run = RunZarnelDic({"--help"});
  EXPECT_NE(Run.Out.find("\n  " ZARNEL_FULL_DIC "\n"), std::string::npos) << Run.Out;
}

}  // namespace
}  // namespace ToolTests
