// generate: puzzle files the puzzle command proves, the same bytes for the same lists and seed;
// puzzle with a puzzle file.
#include "ToolFixture.h"

namespace ToolTests {
namespace {

// Runs generate from seeds, dates and levels, and feeds several of the results back to the puzzle
// command, whose status 0 confirms that they can be read and solved. Tests on this fixture and
// those derived from it need the full word list, while tests on the plain ToolTest write small
// lists of their own and run without it. Each test works on files in its own folder. Expected
// texts are compared whole where the input fixes them, and in part where they depend on the day or
// on the contents of a list.
class GenerateTest : public ToolTest {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, and the derived fixtures inherit it
    // because they do not override SetUp.
    if (!GenerateHasItsLists()) GTEST_SKIP() << "Full.Dic is missing";
  }
};

TEST_F(GenerateTest, WritesAPuzzleFileWithOneSolution) {
  const TToolRun Made = RunZarnelDic({"generate", ZARNEL_FULL_DIC, "--seed", "1"});
  ASSERT_EQ(Made.Status, 0) << Made.Err;
  // Debian 12's lists give this puzzle on every machine.
  EXPECT_EQ(Made.Out,
            "[Puzzle]\r\n"
            "; 3 rounds (placing 5, 3, 2 beginnings), 16 dead ends (words that fit but are "
            "not in the solution), 12 of them of size 35 or less, 7 answers of size 20 or less\r\n"
            "Title=Puzzle 1, medium\r\n"
            "Words=DOD FAT GUT KIL LEN PEA RUS SWA TES VEE\r\n"
            "Letters=DEHKNOPRST\r\n"
            "Level=medium\r\n");
  // Each beginning takes one of the letters, and each letter is used once: DOD + O, FAT + E, GUT +
  // S, KIL + N, LEN + D, PEA + K, RUS + H, SWA + P, TES + T and VEE + R use up DEHKNOPRST.
  const TToolRun Solved =
      RunZarnelDic({"puzzle", ZARNEL_FULL_DIC, WriteFile("seed-1.puzzle", Made.Out)});
  EXPECT_EQ(Solved.Status, 0) << Solved.Err;
  EXPECT_EQ(Solved.Out, "DODO FATE GUTS KILN LEND PEAK RUSH SWAP TEST VEER\n1 solution\n");
}

TEST_F(GenerateTest, OutputFileHoldsTheSameBytesAsStandardOutput) {
  const std::string Output = Folder / "day.puzzle";
  const std::vector<std::string> Args = {"generate", ZARNEL_FULL_DIC, "--date", "2026-12-23"};
  const TToolRun ToFile = RunZarnelDic({Args[0], Args[1], Args[2], Args[3], "-o", Output});
  ASSERT_EQ(ToFile.Status, 0) << ToFile.Err;
  EXPECT_EQ(ToFile.Out, "");
  // The same arguments without -o, so the two runs may differ only in where the bytes go.
  const TToolRun ToOut = RunZarnelDic(Args);
  EXPECT_EQ(ReadBytes(Output), ToOut.Out);
  // A Wednesday: medium.
  EXPECT_NE(ToOut.Out.find("\r\nTitle=Puzzle of 23 December 2026, medium\r\n"), std::string::npos);
  EXPECT_EQ(RunZarnelDic({"puzzle", ZARNEL_FULL_DIC, Output}).Status, 0);
}

struct TLevelCase {
  const char* Name;
  std::vector<std::string> Args;  // after generate and the word list
  // The value alone: the test adds the key and the line ends.
  std::string Title;
  std::string Level;
};

class GenerateLevelTest : public GenerateTest, public testing::WithParamInterface<TLevelCase> {};

TEST_P(GenerateLevelTest, NamesTheLevelInTitleAndKey) {
  std::vector<std::string> Args = {"generate", ZARNEL_FULL_DIC};
  Args.insert(Args.end(), GetParam().Args.begin(), GetParam().Args.end());
  const TToolRun Made = RunZarnelDic(Args);
  ASSERT_EQ(Made.Status, 0) << Made.Err;
  // The line ends on both sides make this match a whole line, so a title with anything added
  // before or after it fails.
  EXPECT_NE(Made.Out.find("\r\nTitle=" + GetParam().Title + "\r\n"), std::string::npos) << Made.Out;
  EXPECT_NE(Made.Out.find("\r\nLevel=" + GetParam().Level + "\r\n"), std::string::npos) << Made.Out;
  EXPECT_EQ(RunZarnelDic({"puzzle", ZARNEL_FULL_DIC, WriteFile("made.puzzle", Made.Out)}).Status,
            0);
}

// Without --level a seed gives medium, while a date takes its level from the weekday: 21 December
// 2026 is a Monday and easy, 27 December a Sunday and hard. The last case shows that --level wins
// over the weekday, and that the option also takes its value after an equals sign.
INSTANTIATE_TEST_SUITE_P(
    Levels, GenerateLevelTest,
    testing::Values(
        TLevelCase{"SeedDefault", {"--seed", "7"}, "Puzzle 7, medium", "medium"},
        TLevelCase{"SeedEasy", {"--seed", "7", "--level", "easy"}, "Puzzle 7, easy", "easy"},
        TLevelCase{
            "DateOfAMonday", {"--date", "2026-12-21"}, "Puzzle of 21 December 2026, easy", "easy"},
        TLevelCase{
            "DateOfASunday", {"--date", "2026-12-27"}, "Puzzle of 27 December 2026, hard", "hard"},
        TLevelCase{"DateAtAnotherLevel",
                   {"--date", "2026-12-27", "--level=medium"},
                   "Puzzle of 27 December 2026, medium",
                   "medium"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// An existing file is replaced as convert replaces one: when "Overwrite FILE?" is answered yes,
// here by -f, since without a terminal the answer is no.
struct TExistingOutputCase {
  const char* Name;
  std::vector<std::string> Options;
  // An overwrite that is declined ends with 1, apart from the 2 of a file that cannot be read or
  // written.
  int Status;
  bool Replaced;
};

class GenerateOverExistingTest : public GenerateTest,
                                 public testing::WithParamInterface<TExistingOutputCase> {};

TEST_P(GenerateOverExistingTest, IsReplacedOnlyWhenTheOverwriteIsAnsweredYes) {
  const TExistingOutputCase& Case = GetParam();
  const std::string Output = WriteFile("day.puzzle", "my own notes\n");
  std::vector<std::string> Args = {"generate", ZARNEL_FULL_DIC, "--seed", "1", "-o", Output};
  Args.insert(Args.end(), Case.Options.begin(), Case.Options.end());
  const TToolRun Run = RunZarnelDic(Args);
  EXPECT_EQ(Run.Status, Case.Status);
  EXPECT_EQ(Run.Err, Case.Replaced ? "" : "zarnel-dic: Overwrite " + Output + "? no\n");
  // The same list and seed give the same bytes, so a run to standard output shows what the
  // replaced file must hold.
  const std::string Expected = RunZarnelDic({"generate", ZARNEL_FULL_DIC, "--seed", "1"}).Out;
  EXPECT_EQ(ReadBytes(Output), Case.Replaced ? Expected : "my own notes\n");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GenerateOverExistingTest,
    testing::Values(TExistingOutputCase{"NoTerminalAsksAndKeepsIt", {}, 1, false},
                    TExistingOutputCase{"ForceShort", {"-f"}, 0, true},
                    TExistingOutputCase{"ForceLong", {"--force"}, 0, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(GenerateTest, TodayIsTheDefault) {
  const TToolRun Made = RunZarnelDic({"generate", ZARNEL_FULL_DIC});
  ASSERT_EQ(Made.Status, 0) << Made.Err;
  // Only the start of the title is fixed, since the date and the level after it change with the
  // day on which the test runs.
  EXPECT_NE(Made.Out.find("\r\nTitle=Puzzle of "), std::string::npos) << Made.Out;
}

// The dated answers beside the word list stand in for a date's year: the same puzzle as a list
// without them, and a damaged file is said and then made up for.
TEST_F(GenerateTest, UsesTheDatedAnswersBesideTheWordListAndSaysWhenTheyAreDamaged) {
  namespace fs = std::filesystem;
  const fs::path Days = fs::path(ZARNEL_FULL_DIC).parent_path() / "days";
  ASSERT_TRUE(fs::is_directory(Days)) << "the build makes the dated answers beside Full.Dic";
  // Whichever entry comes first will do, since directory order is unspecified and the year is
  // taken from the file's name. The folder must hold at least one entry, because the iterator is
  // dereferenced at once.
  const fs::path Kept = fs::directory_iterator(Days)->path();
  const std::string Year = Kept.stem().string();
  // The last day of the year, so that the half of the file cut away below matters to it.
  const std::string Date = Year + "-12-31";
  const std::string Alone = Folder / "alone.dic";
  // The copy has no days folder beside it yet, so its puzzle is made without dated answers and
  // serves as the measure for the runs that follow. It has to be made before the damaged file is
  // put there.
  fs::copy_file(ZARNEL_FULL_DIC, Alone);
  const TToolRun Without = RunZarnelDic({"generate", Alone, "--date", Date});
  ASSERT_EQ(Without.Status, 0) << Without.Err;

  const TToolRun With = RunZarnelDic({"generate", ZARNEL_FULL_DIC, "--date", Date});
  EXPECT_EQ(With.Status, 0);
  EXPECT_EQ(With.Err, "");
  EXPECT_EQ(With.Out, Without.Out);
  // With no word list named, the default list must give the same puzzle.
  EXPECT_EQ(RunZarnelDic({"generate", "--date", Date}).Out, Without.Out);

  std::string Damaged = ReadBytes(Kept.string());
  Damaged.resize(Damaged.size() / 2);
  // From here on the copied list has a days folder too, holding only the damaged file.
  fs::create_directory(Folder / "days");
  WriteFile("days/" + Year + ".txt", Damaged);
  const TToolRun Cut = RunZarnelDic({"generate", Alone, "--date", Date});
  EXPECT_EQ(Cut.Status, 0);
  EXPECT_EQ(Cut.Out, Without.Out);
  // Where the file breaks off depends on its length, so the message is checked only up to that
  // point and then for its ending.
  EXPECT_TRUE(Cut.Err.starts_with("zarnel-dic: " + (Folder / ("days/" + Year + ".txt")) +
                                  ": cut short after "))
      << Cut.Err;
  EXPECT_NE(Cut.Err.find("; the puzzle was made from 1 January instead"), std::string::npos);
  // Answers made from the built-in common words say nothing of another list's.
  const std::string Common = WriteFile("common.txt", ReadBytes(ZARNEL_ANSWER_WORDS));
  // The damaged file still lies beside this list, so the empty error stream shows that a run with
  // its own --common list does not complain of it.
  const TToolRun Other =
      RunZarnelDic({"generate", Alone, "--common", Common, "--date", Year + "-01-02"});
  EXPECT_EQ(Other.Status, 0) << Other.Err;
  EXPECT_EQ(Other.Err, "");
}

// The list holds a single word, too few for a puzzle, so these runs must be refused for their
// options and not for the list.
TEST_F(ToolTest, GenerateRefusesBadOptions) {
  const std::string Dic = WriteFile("words.txt", "ahem");
  ExpectUsageError(RunZarnelDic({"generate", Dic, "--seed", "1", "--date", "2026-01-01"}),
                   "--seed and --date cannot both be given");
  // 2026 is not a leap year, so the day is checked against the month and year and not just against
  // 31.
  ExpectUsageError(RunZarnelDic({"generate", Dic, "--date", "2026-02-30"}),
                   "--date 2026-02-30: February 2026 has 28 days");
  ExpectUsageError(RunZarnelDic({"generate", Dic, "--date=2026-13-01"}),
                   "--date 2026-13-01: there is no month 13");
  // The value begins with a dash, yet it must be read as the seed and not as an unknown option.
  ExpectUsageError(RunZarnelDic({"generate", Dic, "--seed", "-1"}),
                   "--seed -1: a seed is a whole number from 0 to 18446744073709551615");
  // One more than the largest 64-bit unsigned number, which must be refused and not wrap round to
  // seed 0.
  ExpectUsageError(RunZarnelDic({"generate", Dic, "--seed", "18446744073709551616"}),
                   "--seed 18446744073709551616: a seed is a whole number");
  ExpectUsageError(RunZarnelDic({"generate", Dic, "-o", ""}), "the output file name is empty");
  ExpectUsageError(RunZarnelDic({"generate", Dic, "-x"}), "unknown option '-x'");
  // Level names are matched with their case: "hard" is accepted, "Hard" is not.
  ExpectUsageError(RunZarnelDic({"generate", Dic, "--level", "Hard"}),
                   "--level Hard: a level is easy, medium or hard");
}

TEST_F(ToolTest, GenerateSaysWhichListGivesNoPuzzle) {
  const std::string Common = WriteFile("common.txt", "ahem\nbeef\nchug\n");
  const std::string Words = WriteFile("words.txt", "ahem beef chug");
  const TToolRun Small = RunZarnelDic({"generate", Words, "--seed", "1", "--common", Common});
  EXPECT_EQ(Small.Status, 2);
  EXPECT_EQ(Small.Out, "");
  // Both lists hold the same three words, so the common list is the one named. The beginnings are
  // ahe, bee and chu and the last letters m, f and g, which gives three of each.
  EXPECT_EQ(Small.Err, "zarnel-dic: the common list " + Common +
                           " has only 3 four-letter words that a puzzle may use, with 3 "
                           "beginnings and 3 last letters; a puzzle needs ten of each\n");
  // The built-in common list is not at fault when the word list holds but one of its words.
  const std::string FewWords = WriteFile("few.txt", "able");
  const TToolRun Few = RunZarnelDic({"generate", FewWords, "--seed", "1"});
  EXPECT_EQ(Few.Status, 2);
  EXPECT_EQ(Few.Out, "");
  // The message is checked in two pieces around the size of the built-in list, so the test holds
  // when that list grows or shrinks. The word able gives one beginning and one last letter, which
  // also tests the singular forms.
  EXPECT_NE(Few.Err.find("zarnel-dic: the word list " + FewWords + " has only 1 of the "),
            std::string::npos)
      << Few.Err;
  EXPECT_NE(
      Few.Err.find(" four-letter words of the built-in common list, with 1 beginning and 1 last "
                   "letter; a puzzle needs ten of each\n"),
      std::string::npos)
      << Few.Err;
}

// A common list that begins with a byte-order mark is told about, as a word list taken for the
// encoded form is: the mark keeps its first word out, or, in UTF-16, every word.
struct TMarkedListCase {
  const char* Name;
  std::string Mark;
  std::string Warning;  // after "zarnel-dic: the common list LIST "; empty for none
};

void PrintTo(const TMarkedListCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class MarkedCommonListTest : public ToolTest,
                             public testing::WithParamInterface<TMarkedListCase> {};

TEST_P(MarkedCommonListTest, IsToldAbout) {
  const TMarkedListCase& Case = GetParam();
  // Only the mark differs between cases and the words after it stay single-byte text, so the
  // UTF-16 cases are recognised by their first two bytes alone.
  const std::string Common = WriteFile("common.txt", Case.Mark + "ahem\nbeef\nchug\n");
  const std::string Words = WriteFile("words.txt", "ahem beef chug");
  const TToolRun Run = RunZarnelDic({"generate", Words, "--seed", "1", "--common", Common});
  EXPECT_EQ(Run.Status, 2);
  const std::string Told =
      Case.Warning.empty() ? ""
                           : "zarnel-dic: the common list " + Common + " " + Case.Warning + "\n";
  // Then why no puzzle can be made: the first line of the error that follows.
  EXPECT_EQ(Run.Err.substr(0, Run.Err.find("zarnel-dic: the common list " + Common + " has")),
            Told);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkedCommonListTest,
    testing::Values(
        TMarkedListCase{"Utf8", "\xEF\xBB\xBF",
                        "begins with a byte-order mark, which keeps the word of its first line "
                        "out: remove the mark"},
        TMarkedListCase{"Utf16LittleEndian", "\xFF\xFE",
                        "looks like UTF-16 text, of which no line is read as a word: save it as "
                        "UTF-8 without a byte-order mark"},
        TMarkedListCase{"Utf16BigEndian", "\xFE\xFF",
                        "looks like UTF-16 text, of which no line is read as a word: save it as "
                        "UTF-8 without a byte-order mark"},
        TMarkedListCase{"None", "", ""}),
    [](const testing::TestParamInfo<TMarkedListCase>& Case) { return Case.param.Name; });

TEST_F(ToolTest, PuzzleSolvesAPuzzleFile) {
  const std::string Puzzle =
      WriteFile("other.puzzle",
                "[Puzzle]\r\nTitle=Other\r\nWords=ARE BAN CAT DOG EAR FIN GUM HAT INK JOT\r\n"
                "Letters=ADEKLNSTYZ\r\n");
  // BAN fits both bank and bane, but DOG can only become doge, which takes the single E. BAN is
  // left with K, so there is one solution. The puzzle file has no Level key, and is accepted
  // without it.
  const std::string Words = "area bank bane cats doge earl finn gumd haty inkt jotz";
  const TToolRun Run = RunZarnelDic({"puzzle", WriteFile("words.txt", Words), Puzzle});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "AREA BANK CATS DOGE EARL FINN GUMD HATY INKT JOTZ\n1 solution\n");
}

TEST_F(ToolTest, PuzzleRefusesABrokenPuzzleFileNamingFileAndKey) {
  // Letters holds a full ten, so the fault can only be laid to Words.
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
  // Only the file's name is looked for, so the rest of the message may be reworded without failing
  // this test.
  EXPECT_NE(Missing.Err.find("none.puzzle"), std::string::npos) << Missing.Err;
}

}  // namespace
}  // namespace ToolTests
