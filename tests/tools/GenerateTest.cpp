// generate: puzzle files the puzzle command proves, the same bytes for the same lists and seed;
// puzzle with a puzzle file.
#include "ToolFixture.h"

namespace ToolTests {
namespace {

class GenerateTest : public ToolTest {
 protected:
  void SetUp() override {
    if (!GenerateHasItsLists()) GTEST_SKIP() << "Full.Dic or " << CommonList << " is missing";
  }
};

TEST_F(GenerateTest, WritesAPuzzleFileWithOneSolution) {
  const TToolRun Made = RunZarnelDic({"generate", ZARNEL_FULL_DIC, "--seed", "1"});
  ASSERT_EQ(Made.Status, 0) << Made.Err;
  // Debian 12's lists give this puzzle on every machine.
  EXPECT_EQ(Made.Out,
            "[Puzzle]\r\n"
            "; difficulty 16 (words that fit but are not in the solution)\r\n"
            "Title=Puzzle 1\r\n"
            "Words=AFA BAS MKA REE RIN RUN SLA WHI WIR YES\r\n"
            "Letters=EGHKMRSTYZ\r\n");
  const TToolRun Solved =
      RunZarnelDic({"puzzle", ZARNEL_FULL_DIC, WriteFile("seed-1.puzzle", Made.Out)});
  EXPECT_EQ(Solved.Status, 0) << Solved.Err;
  EXPECT_EQ(Solved.Out, "AFAR BASH MKAY REEK RING RUNS SLAM WHIZ WIRE YEST\n1 solution\n");
}

TEST_F(GenerateTest, OutputFileHoldsTheSameBytesAsStandardOutput) {
  const std::string Output = Folder / "day.puzzle";
  const std::vector<std::string> Args = {"generate",   ZARNEL_FULL_DIC, "--date",
                                         "2026-12-23", "--common",      CommonList};
  const TToolRun ToFile = RunZarnelDic({Args[0], Args[1], Args[2], Args[3], "-o", Output});
  ASSERT_EQ(ToFile.Status, 0) << ToFile.Err;
  EXPECT_EQ(ToFile.Out, "");
  const TToolRun ToOut = RunZarnelDic(Args);
  EXPECT_EQ(ReadBytes(Output), ToOut.Out);
  EXPECT_NE(ToOut.Out.find("\r\nTitle=Puzzle of 23 December 2026\r\n"), std::string::npos);
  EXPECT_EQ(RunZarnelDic({"puzzle", ZARNEL_FULL_DIC, Output}).Status, 0);
}

TEST_F(GenerateTest, TodayIsTheDefault) {
  const TToolRun Made = RunZarnelDic({"generate", ZARNEL_FULL_DIC});
  ASSERT_EQ(Made.Status, 0) << Made.Err;
  EXPECT_NE(Made.Out.find("\r\nTitle=Puzzle of "), std::string::npos) << Made.Out;
}

TEST_F(ToolTest, GenerateRefusesBadOptions) {
  const std::string Dic = WriteFile("words.txt", "ahem");
  ExpectUsageError(RunZarnelDic({"generate", Dic, "--seed", "1", "--date", "2026-01-01"}),
                   "--seed and --date cannot both be given");
  ExpectUsageError(RunZarnelDic({"generate", Dic, "--date", "2026-02-30"}),
                   "--date wants a date written YYYY-MM-DD, not '2026-02-30'");
  ExpectUsageError(RunZarnelDic({"generate", Dic, "--seed", "-1"}),
                   "--seed wants a whole number from 0 to 18446744073709551615, not '-1'");
  ExpectUsageError(RunZarnelDic({"generate", Dic, "--seed", "18446744073709551616"}),
                   "--seed wants a whole number");
  ExpectUsageError(RunZarnelDic({"generate", Dic, "-o", ""}), "the output file name is empty");
  ExpectUsageError(RunZarnelDic({"generate", Dic, "-x"}), "unknown option '-x'");
}

TEST_F(ToolTest, GenerateSaysWhyTheListsGiveNoPuzzle) {
  const std::string Common = WriteFile("common.txt", "ahem\nbeef\nchug\n");
  const TToolRun Run = RunZarnelDic(
      {"generate", WriteFile("words.txt", "ahem beef chug"), "--seed", "1", "--common", Common});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_EQ(Run.Err,
            "zarnel-dic: the common words that the list holds have only 3 beginnings and 3 last "
            "letters; a puzzle needs ten of each\n");
}

TEST_F(ToolTest, PuzzleSolvesAPuzzleFile) {
  const std::string Puzzle =
      WriteFile("other.puzzle",
                "[Puzzle]\r\nTitle=Other\r\nWords=ARE BAN CAT DOG EAR FIN GUM HAT INK JOT\r\n"
                "Letters=ADEKLNSTYZ\r\n");
  const std::string Words = "area bank bane cats doge earl finn gumd haty inkt jotz";
  const TToolRun Run = RunZarnelDic({"puzzle", WriteFile("words.txt", Words), Puzzle});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "AREA BANK CATS DOGE EARL FINN GUMD HATY INKT JOTZ\n1 solution\n");
}

TEST_F(ToolTest, PuzzleRefusesABrokenPuzzleFileNamingFileAndKey) {
  const std::string Puzzle = WriteFile(
      "broken.puzzle", "[Puzzle]\r\nTitle=Broken\r\nWords=ARE BAN\r\nLetters=ADEKLNSTYZ\r\n");
  const TToolRun Run = RunZarnelDic({"puzzle", WriteFile("words.txt", "area"), Puzzle});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_EQ(Run.Err,
            "zarnel-dic: Puzzle file " + Puzzle + ", key Words: has 2 beginnings, not ten\n");
  const TToolRun Missing =
      RunZarnelDic({"puzzle", WriteFile("words.txt", "area"), Folder / "none.puzzle"});
  EXPECT_EQ(Missing.Status, 2);
  EXPECT_NE(Missing.Err.find("none.puzzle"), std::string::npos) << Missing.Err;
}

}  // namespace
}  // namespace ToolTests
