// Reading a puzzle request from the texts the tool, the game and the page are given: what each
// asks for, its default level and title, and the message for every text refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CaseTable.h"
#include "zarnel/puzzle/PuzzleRequest.h"

namespace U_Zarnel::Testing {
namespace {

// A Monday.
constexpr TDate Today = {2026, 12, 21};

// One accepted request: the texts given, then everything the request read from them must show. A
// row passes only if all of it agrees, so a change to a default level or to the wording of a title
// shows up here.
struct TReadCase {
  const char* Name;
  TRequestTexts Texts;
  // Empty when the puzzle is asked for by date or by nothing at all; set, it also decides the
  // title, which then names the number and not the day.
  std::optional<std::uint64_t> Seed;
  // A request by seed still carries a date, the Today passed in, so the seed rows expect Today
  // here as well.
  TDate Date;
  TLevel Level;  // LevelOf
  std::string Title;
};

class ReadPuzzleRequestTest : public testing::TestWithParam<TReadCase> {};

TEST_P(ReadPuzzleRequestTest, GivesThePuzzleItsLevelAndTitle) {
  const TReadCase& Case = GetParam();
  // The day is handed in and not taken from the clock, so the rows that give no date keep their
  // expected weekday level whenever the tests run.
  const TPuzzleRequest Request = ReadPuzzleRequest(Case.Texts, Today);
  EXPECT_EQ(Request.Seed, Case.Seed);
  EXPECT_EQ(Request.Date.Year, Case.Date.Year);
  EXPECT_EQ(Request.Date.Month, Case.Date.Month);
  EXPECT_EQ(Request.Date.Day, Case.Date.Day);
  EXPECT_EQ(LevelOf(Request), Case.Level);
  EXPECT_EQ(TitleOf(Request), Case.Title);
}

// With no level given, the weekday decides: Monday the 21st is easy, Wednesday the 23rd medium,
// Sunday the 27th hard. A seed without a level is medium whatever the day. The title is built from
// the number read, not from the text, so "007" becomes "Puzzle 7". The largest seed is 2^64 - 1,
// the last value the 64-bit Seed can hold.
const TReadCase ReadCases[] = {
    {"NothingIsTodayAtItsWeekdaysLevel",
     {},
     std::nullopt,
     Today,
     TLevel::Easy,
     "Puzzle of 21 December 2026, easy"},
    {"LevelAloneIsTodayAtThatLevel",
     {.Level = "hard"},
     std::nullopt,
     Today,
     TLevel::Hard,
     "Puzzle of 21 December 2026, hard"},
    {"SundayIsHard",
     {.Date = "2026-12-27"},
     std::nullopt,
     {2026, 12, 27},
     TLevel::Hard,
     "Puzzle of 27 December 2026, hard"},
    {"WednesdayIsMedium",
     {.Date = "2026-12-23"},
     std::nullopt,
     {2026, 12, 23},
     TLevel::Medium,
     "Puzzle of 23 December 2026, medium"},
    {"LeapDay",
     {.Date = "2024-02-29", .Level = "easy"},
     std::nullopt,
     {2024, 2, 29},
     TLevel::Easy,
     "Puzzle of 29 February 2024, easy"},
    {"SeedIsMedium", {.Seed = "42"}, 42, Today, TLevel::Medium, "Puzzle 42, medium"},
    {"SeedAtALevel", {.Seed = "7", .Level = "easy"}, 7, Today, TLevel::Easy, "Puzzle 7, easy"},
    {"SeedWithLeadingZeros", {.Seed = "007"}, 7, Today, TLevel::Medium, "Puzzle 7, medium"},
    {"LargestSeed",
     {.Seed = "18446744073709551615"},
     18446744073709551615u,
     Today,
     TLevel::Medium,
     "Puzzle 18446744073709551615, medium"},
};

// Googletest needs the case names to be unique within a suite and free of spaces and punctuation,
// so a new row needs a Name of its own in that form.
INSTANTIATE_TEST_SUITE_P(Requests, ReadPuzzleRequestTest, testing::ValuesIn(ReadCases),
                         TCaseName{});

struct TFaultCase {
  const char* Name;
  TRequestTexts Texts;
  // The text that gets the blame: "seed", "date" or "level".
  std::string Field;
  std::string Message;
};

class RefusedPuzzleRequestTest : public testing::TestWithParam<TFaultCase> {};

TEST_P(RefusedPuzzleRequestTest, NamesTheTextAndWhatIsWrong) {
  const TFaultCase& Case = GetParam();
  // EXPECT_THROW would check only the type; the catch is needed to look into the error. An
  // exception of another type is not caught here, and googletest reports it as a failure.
  try {
    ReadPuzzleRequest(Case.Texts, Today);
    ADD_FAILURE() << "read";
  } catch (const EPuzzleRequestError& Error) {
    EXPECT_EQ(Error.Field(), Case.Field);
    // Message is a std::string, so this compares the characters and not two pointers.
    EXPECT_EQ(Error.what(), Case.Message);
  }
}

// FaultCases joins these two rules into its messages while it is being initialized, so they must
// stay above it: within a file such objects are initialized in the order they are written.
const std::string SeedRule = ": a seed is a whole number from 0 to 18446744073709551615";
const std::string LevelRule = ": a level is easy, medium or hard";

// The rows sit just past the limits: 1900 divides by 100 but not by 400, so its February has 28
// days, while that of 2024 has 29; the refused seed is one more than the largest. An empty text is
// refused, unlike one not given, and appears in the message as ''. In SeedAndDate both texts are
// good alone; the error names the seed, and its message starts with no text.
const TFaultCase FaultCases[] = {
    {"DayPastFebruaryOfALeapYear",
     {.Date = "2024-02-30"},
     "date",
     "2024-02-30: February 2024 has 29 days"},
    {"DayPastFebruary", {.Date = "2026-02-29"}, "date", "2026-02-29: February 2026 has 28 days"},
    {"CenturyIsNoLeapYear",
     {.Date = "1900-02-29"},
     "date",
     "1900-02-29: February 1900 has 28 days"},
    {"DayPastApril", {.Date = "2026-04-31"}, "date", "2026-04-31: April 2026 has 30 days"},
    {"MonthThirteen", {.Date = "2026-13-01"}, "date", "2026-13-01: there is no month 13"},
    {"MonthZero", {.Date = "2026-00-10"}, "date", "2026-00-10: there is no month 0"},
    {"DayZero", {.Date = "2026-05-00"}, "date", "2026-05-00: there is no day 0"},
    {"YearZero", {.Date = "0000-01-01"}, "date", "0000-01-01: there is no year 0"},
    {"DateOfAnotherForm",
     {.Date = "26.12.2026"},
     "date",
     "26.12.2026: a date is written YYYY-MM-DD"},
    {"DateWithoutLeadingZeros",
     {.Date = "2026-1-1"},
     "date",
     "2026-1-1: a date is written YYYY-MM-DD"},
    {"DateWithALetter", {.Date = "2026-0x-01"}, "date", "2026-0x-01: a date is written YYYY-MM-DD"},
    {"EmptyDate", {.Date = ""}, "date", "'': a date is written YYYY-MM-DD"},
    {"NegativeSeed", {.Seed = "-1"}, "seed", "-1" + SeedRule},
    {"SeedPastTheLargest",
     {.Seed = "18446744073709551616"},
     "seed",
     "18446744073709551616" + SeedRule},
    {"SeedWithALetter", {.Seed = "12a"}, "seed", "12a" + SeedRule},
    {"SeedWithASign", {.Seed = "+5"}, "seed", "+5" + SeedRule},
    {"EmptySeed", {.Seed = ""}, "seed", "''" + SeedRule},
    {"LevelInCapitals", {.Level = "Hard"}, "level", "Hard" + LevelRule},
    {"UnknownLevel", {.Seed = "7", .Level = "difficult"}, "level", "difficult" + LevelRule},
    {"EmptyLevel", {.Date = "2026-12-27", .Level = ""}, "level", "''" + LevelRule},
    {"SeedAndDate",
     {.Seed = "7", .Date = "2026-12-27"},
     "seed",
     "a puzzle is asked for by a seed or by a date, not both"},
};

INSTANTIATE_TEST_SUITE_P(Requests, RefusedPuzzleRequestTest, testing::ValuesIn(FaultCases),
                         TCaseName{});

// ReadLevel is also called on its own, and then throws the same type of error as a whole request;
// only the type is checked here.
TEST(ReadLevelTest, ReadsTheThreeLevelsAndRefusesOthersAsARequestDoes) {
  EXPECT_EQ(ReadLevel("easy"), TLevel::Easy);
  EXPECT_EQ(ReadLevel("medium"), TLevel::Medium);
  EXPECT_EQ(ReadLevel("hard"), TLevel::Hard);
  EXPECT_THROW(ReadLevel("extreme"), EPuzzleRequestError);
}

}  // namespace
}  // namespace U_Zarnel::Testing
