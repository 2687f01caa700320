// A year's dated answers stand in for the days before a date: the same puzzle as making the year
// from 1 January, at every level, on the program's own lists; and a file that is not this
// program's, or not whole, is never used.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FullDic.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DatePuzzles.h"
#include "zarnel/puzzle/DatedAnswers.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"

namespace U_Zarnel::Testing {
namespace {

// The fault texts and the count of 366 below are written out for this year, so a change here must
// be carried over to them.
constexpr int Year = 2028;  // a leap year

// The first Count lines of Text, each with its line break.
std::string FirstLines(const std::string& Text, std::size_t Count) {
  std::size_t End = 0;
  // End is the start of the next line: for "a\nb\nc" and a Count of 2 it goes from 0 to 2 to 4,
  // giving "a\nb\n". Text must hold at least Count line breaks, because a failed find gives npos,
  // and adding 1 wraps that to 0.
  for (std::size_t Line = 0; Line < Count; ++Line) End = Text.find('\n', End) + 1;
  return Text.substr(0, End);
}

// The word list, its fingerprint and the year's text are made once and shared by the tests, which
// change copies of the text and not the text itself.
class DatedAnswersTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Dic = LoadFullDic();
    // Leaves Text null too; SetUp then skips each test before its body can use either pointer.
    if (Dic == nullptr) return;
    WordList = WordListFingerprint(Platform::ReadWholeFile(ZARNEL_FULL_DIC, {}));
    // Comes last because Words() dereferences Dic and the text is tied to the fingerprint just
    // taken.
    Text = new std::string(DatedAnswersText(Words(), WordList, Year));
  }

  void SetUp() override {
    if (Dic == nullptr) GTEST_SKIP() << "Full.Dic is missing";
  }

  // Without DatedAnswers the generator has to make the year from 1 January, so puzzles made from
  // these words are the reference for the others.
  static TGeneratorWords Words() {
    return {.Common = BuiltInCommonWords(), .IsValidWord = WordCheckOf(*Dic)};
  }

  // The words with a file of Year whose text is Given.
  static TGeneratorWords WordsWith(std::string Given, std::uint64_t List = WordList) {
    // The default for List is read at each call, so it is the fingerprint set by SetUpTestSuite
    // and not the initial 0.
    TGeneratorWords With = Words();
    With.DatedAnswers =
        TDatedAnswers{.WordList = List, .YearFile = [Given = std::move(Given)](int Asked) {
                        return Asked == Year ? std::optional(TDatedYearFile{"days/2028.txt", Given})
                                             : std::nullopt;
                      }};
    return With;
  }

  // DatedAnswersFault is left out on purpose: it may differ between two puzzles that are otherwise
  // the same.
  static void ExpectSame(const TGeneratedPuzzle& Made, const TGeneratedPuzzle& Replayed) {
    EXPECT_EQ(Made.Puzzle, Replayed.Puzzle);
    EXPECT_EQ(Made.Solution, Replayed.Solution);
    EXPECT_EQ(Made.DeadEnds, Replayed.DeadEnds);
    EXPECT_EQ(Made.CommonDeadEnds, Replayed.CommonDeadEnds);
    EXPECT_EQ(Made.MostCommonAnswers, Replayed.MostCommonAnswers);
    EXPECT_EQ(Made.Rounds, Replayed.Rounds);
    EXPECT_EQ(Made.Placed, Replayed.Placed);
  }

  static inline UDict::TDic* Dic = nullptr;
  static inline std::uint64_t WordList = 0;
  static inline std::string* Text = nullptr;
};

TEST_F(DatedAnswersTest, EveryDateOfTheYearIsTheOneMadeFromFirstJanuary) {
  const std::vector<TGeneratedPuzzle> Replayed =
      GenerateDatePuzzles(Words(), {Year, 1, 1}, {Year, 12, 31});
  ASSERT_EQ(Replayed.size(), 366u);
  const TGeneratorWords With = WordsWith(*Text);
  for (std::size_t Day = 0; Day < Replayed.size(); ++Day) {
    // Day counts from 0, so 59 is 29 February and 365 is 31 December.
    const TDate Date = DateOfDay(DayNumber({Year, 1, 1}) + static_cast<std::int64_t>(Day));
    SCOPED_TRACE(DateName(Date));
    const TGeneratedPuzzle Made = GenerateDatePuzzle(With, Date);
    // Needed beside the comparison: a refused file also leads to the right puzzle, by way of 1
    // January, so without this check the test would pass with the answers unused.
    EXPECT_EQ(Made.DatedAnswersFault, "");
    ExpectSame(Made, Replayed[Day]);
  }
}

// At another level than its weekday's, a date is made on the state its year's answers rebuild.
TEST_F(DatedAnswersTest, OtherLevelsAreTheOnesMadeFromFirstJanuary) {
  const TGeneratorWords With = WordsWith(*Text);
  for (const TDate Date : {TDate{Year, 1, 3}, TDate{Year, 2, 29}, TDate{Year, 12, 31}}) {
    for (const TLevel Level : AllLevels) {
      // The weekday's own level is covered by the test above. In 2028 these dates are a Monday, a
      // Tuesday and a Sunday, so easy is skipped twice and hard once.
      if (Level == LevelOfDate(Date)) continue;
      SCOPED_TRACE(DateTitle(Date, Level));
      const TGeneratedPuzzle Made = GenerateDatePuzzle(With, Date, Level);
      EXPECT_EQ(Made.DatedAnswersFault, "");
      ExpectSame(Made, GenerateDatePuzzle(Words(), Date, Level));
    }
  }
}

// Faults of every kind, each named, and each leaves the puzzle made from 1 January.
TEST_F(DatedAnswersTest, AFileNotOfTheseWordsOrNotWholeIsNotUsed) {
  const std::string& Good = *Text;
  // Offset of the first date's line, behind the heading and the accepted words.
  const std::size_t Line3 = FirstLines(Good, 2).size();
  std::string Garbled = Good;
  // The date takes ten characters and a space follows, so the first answer starts at 11. Four
  // letters replace four, which keeps the line's shape and leaves the fault to the check.
  Garbled.replace(Line3 + 11, 4, "ZZZZ");
  std::string Misshapen = Good;
  Misshapen.replace(Line3 + 10, 1, "\t");
  std::string Edition = Good;
  Edition.replace(Good.find("edition 2"), 9, "edition 9");
  std::string Accepted = Good;
  // The searched text is ten characters long with its line break, so this hits the first character
  // after it.
  Accepted.replace(Good.find("\naccepted ") + 10, 1, "*");
  struct TCase {
    std::string Given;
    std::uint64_t List;
    std::string Fault;
  };
  // A date's line is 61 bytes: ten for the date, five for each of ten answers with its space, and
  // the line break. Copying one to the end therefore gives a 367th date. Dropping the last byte
  // removes just the final line break, and that unfinished line no longer counts, hence 365.
  const TCase Cases[] = {
      {Good, WordList + 1, "days/2028.txt: made from other words than those in use"},
      {FirstLines(Good, 2 + 200), WordList,
       "days/2028.txt: cut short after 200 of the year's 366 dates"},
      {Good.substr(0, Good.size() - 1), WordList,
       "days/2028.txt: cut short after 365 of the year's 366 dates"},
      {Good + Good.substr(Line3, 61), WordList, "days/2028.txt: more lines than the year's dates"},
      {Garbled, WordList, "days/2028.txt: damaged: its answers do not match its check"},
      {Misshapen, WordList, "days/2028.txt: line 3 is not 2028-01-01 and ten answers"},
      {Accepted, WordList, "days/2028.txt: line 2 is not the accepted words"},
      {Edition, WordList,
       "days/2028.txt: edition 9 of dated answers; this program reads edition 2"},
      {"", WordList, "days/2028.txt: not a file of dated answers"},
      {"\x89PNG\r\n\x1a\n", WordList, "days/2028.txt: not a file of dated answers"},
  };
  // Four days come before this date, so there are earlier answers for the file to supply.
  const TDate Date{Year, 1, 5};
  const TGeneratedPuzzle Replayed = GenerateDatePuzzle(Words(), Date);
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Fault);
    const TGeneratedPuzzle Made = GenerateDatePuzzle(WordsWith(Case.Given, Case.List), Date);
    // Compares the beginning alone, since a fault may go on with more detail; an empty or shorter
    // fault still fails.
    EXPECT_EQ(Made.DatedAnswersFault.substr(0, Case.Fault.size()), Case.Fault);
    ExpectSame(Made, Replayed);
  }
}

TEST_F(DatedAnswersTest, AFileOfAnotherYearOrOneThatCannotBeReadIsNotUsed) {
  const TDate Date{Year + 1, 1, 2};
  const TGeneratedPuzzle Replayed = GenerateDatePuzzle(Words(), Date);
  TGeneratorWords Other = Words();
  // Ignores the year asked for and hands over the text of 2028 under the name of 2029, so the text
  // itself has to give the year away.
  Other.DatedAnswers = TDatedAnswers{.WordList = WordList, .YearFile = [](int) {
                                       return std::optional(TDatedYearFile{"days/2029.txt", *Text});
                                     }};
  TGeneratedPuzzle Made = GenerateDatePuzzle(Other, Date);
  EXPECT_EQ(Made.DatedAnswersFault, "days/2029.txt: the answers of 2028, not 2029");
  ExpectSame(Made, Replayed);
  // An exception from YearFile must not reach the caller: its message becomes the fault and the
  // puzzle is still made.
  Other.DatedAnswers->YearFile = [](int) -> std::optional<TDatedYearFile> {
    throw std::runtime_error("Cannot read file days/2029.txt: Permission denied");
  };
  Made = GenerateDatePuzzle(Other, Date);
  EXPECT_EQ(Made.DatedAnswersFault, "Cannot read file days/2029.txt: Permission denied");
  ExpectSame(Made, Replayed);
  // A year without a file has nothing to say.
  Made = GenerateDatePuzzle(WordsWith(*Text), Date);
  EXPECT_EQ(Made.DatedAnswersFault, "");
  ExpectSame(Made, Replayed);
}

// The word list's fingerprint is of its bytes: one byte more is another list.
TEST(WordListFingerprintTest, ChangesWithAnyByte) {
  const std::string Bytes(1000, 'a');
  const std::uint64_t Of = WordListFingerprint(Bytes);
  EXPECT_EQ(WordListFingerprint(Bytes), Of);
  // The first and last bytes, and the two on either side of the first eight-byte boundary.
  for (const std::size_t At : {0u, 7u, 8u, 999u}) {
    std::string Changed = Bytes;
    Changed[At] = 'b';
    EXPECT_NE(WordListFingerprint(Changed), Of) << At;
  }
  // A zero byte at the end must count, so padding with zeros cannot make two lists equal. The next
  // check drops one of a thousand equal letters, where the length is the sole difference.
  EXPECT_NE(WordListFingerprint(Bytes + '\0'), Of);
  EXPECT_NE(WordListFingerprint(Bytes.substr(1)), Of);
}

}  // namespace
}  // namespace U_Zarnel::Testing
