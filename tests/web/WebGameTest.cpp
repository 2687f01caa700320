// The page's game session: puzzles opened by date, seed, file or none, and play as the desktop's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../puzzle/TestWords.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/web/MemoryWords.h"
#include "zarnel/web/WebGame.h"

namespace ZarnelWeb {
namespace {

using U_Zarnel::Testing::CheckAgainst;
using U_Zarnel::Testing::UniqueSolutionWords;

std::vector<std::string> Board(const TWebGame& Game) {
  std::vector<std::string> Shown;
  for (int i = 0; i < 10; ++i) {
    Shown.push_back(Game.Word(i) + (Game.Marked(i) ? "<" : "") + "|" + Game.Letter(i));
  }
  return Shown;
}

class WebGameTest : public ::testing::Test {
 protected:
  TWebGame Game{CheckAgainst(UniqueSolutionWords()), {}};
};

TEST_F(WebGameTest, PlaysThePrintedPuzzleToItsMessageAndTakesLettersBack) {
  EXPECT_EQ(Game.Link(), "printed");
  EXPECT_EQ(Game.PuzzleDate(), "");
  EXPECT_EQ(Game.Word(3), "DOR_");
  EXPECT_FALSE(Game.Marked(0));
  // Line 0 counts as selected before any is chosen; E does not make AHEE.
  const TOutcome Refused = Game.PlaceLetter(1);
  EXPECT_TRUE(Refused.Refused);
  EXPECT_EQ(Game.Letter(1), "E");
  const std::string Solution = "MFGKEHXDNL";  // AHEM BEEF CHUG DORK GAVE KITH MINX READ SIGN TEAL
  const std::string Letters = "DEFGHKLMNX";
  TOutcome Last;
  for (int Line = 0; Line < 10; ++Line) {
    EXPECT_FALSE(Game.SelectLine(Line).Refused);
    EXPECT_TRUE(Game.Marked(Line));
    EXPECT_EQ(Game.SelectedLine(), Line);
    Last = Game.PlaceLetter(static_cast<int>(Letters.find(Solution[Line])));
    EXPECT_FALSE(Last.Refused) << Line;
    EXPECT_EQ(Game.Word(Line).back(), Solution[Line]);
  }
  EXPECT_TRUE(Game.Solved());
  EXPECT_EQ(Last.Message, "You did it!\rCongratulations!!");
  // K goes back to its own cell, 5, and DOR_ is open and selected again.
  EXPECT_EQ(Game.SelectLine(3).Message, "");
  EXPECT_EQ(Game.Word(3), "DOR_");
  EXPECT_TRUE(Game.Marked(3));
  EXPECT_EQ(Game.Letter(5), "K");
  EXPECT_FALSE(Game.Solved());
}

TEST_F(WebGameTest, AFaultyLinkOrFileKeepsThePuzzleOnScreenAndSaysWhy) {
  Game.SelectLine(2);
  const std::vector<std::string> Before = Board(Game);
  const std::vector<std::pair<std::string, std::string>> Faults = {
      {Game.OpenDate("2026-02-30", ""), "a date is written YYYY-MM-DD"},
      {Game.OpenDate("", ""), "a date is written YYYY-MM-DD"},
      {Game.OpenDate("2026-01-02", "x"), "a level is easy, medium or hard"},
      {Game.OpenDate("2026-01-02", "Hard"), "a level is easy, medium or hard"},
      {Game.OpenSeed("7", "difficult"), "a level is easy, medium or hard"},
      {Game.OpenSeed("", ""), "a seed is a whole number"},
      {Game.OpenSeed("-1", ""), "a seed is a whole number"},
      {Game.OpenSeed("12a", ""), "a seed is a whole number"},
      {Game.OpenSeed("18446744073709551616", ""), "a seed is a whole number"},
      // The common list is empty: the generator's own reason.
      {Game.OpenSeed("7", ""), "a puzzle needs ten of each"},
      {Game.OpenToday(), "a puzzle needs ten of each"},
      {Game.OpenFile("[Puzzle]\r\nTitle=T\r\nWords=AHE\r\nLetters=DEFGHKLMNX\r\n", "a.puzzle"),
       "Puzzle file a.puzzle, key Words: has 1 beginning, not ten"},
  };
  for (const auto& [Message, Reason] : Faults) {
    EXPECT_NE(Message.find(Reason), std::string::npos) << Message;
  }
  EXPECT_EQ(Board(Game), Before);
  EXPECT_EQ(Game.SelectedLine(), 2);
  EXPECT_EQ(Game.Link(), "printed");
}

// On the program's own lists, as the page has them.
TEST(WebGamePuzzlesTest, OpensDatesSeedsAndFilesOnAFreshBoardWithTheirLinks) {
  TWebGame Game(WordCheckFromBytes(Platform::ReadWholeFile(ZARNEL_FULL_DIC, {})),
                U_Zarnel::BuiltInCommonWords());
  const std::string File =
      "[Puzzle]\r\nTitle=From a file\r\nWords=ARE BAN CAT DOG EAR FIN GUM HAT INK JOT\r\n"
      "Letters=ADEKLNSTYZ\r\n";
  struct TCase {
    std::function<std::string()> Open;
    std::string Link, Date, Title;
  };
  const std::vector<TCase> Cases = {
      {[&] { return Game.OpenDate("2026-01-02", ""); }, "date=2026-01-02", "2026-01-02",
       "Puzzle of 2 January 2026, hard"},
      {[&] { return Game.OpenDate("2026-01-02", "easy"); }, "date=2026-01-02&level=easy",
       "2026-01-02", "Puzzle of 2 January 2026, easy"},
      {[&] { return Game.OpenSeed("007", ""); }, "seed=7", "", "Puzzle 7, medium"},
      {[&] { return Game.OpenSeed("7", "hard"); }, "seed=7&level=hard", "", "Puzzle 7, hard"},
      {[&] { return Game.OpenFile(File, "f.puzzle"); }, "", "", "From a file"},
      {[&] { return (Game.OpenPrinted(), std::string()); }, "printed", "",
       U_Zarnel::PrintedPuzzle().Title},
  };
  for (const TCase& Case : Cases) {
    // Play left on the board before must not follow the new puzzle.
    Game.SelectLine(4);
    for (int Row = 0; Row < 10; ++Row) Game.PlaceLetter(Row);
    EXPECT_EQ(Case.Open(), "") << Case.Title;
    EXPECT_EQ(Game.Link(), Case.Link);
    EXPECT_EQ(Game.PuzzleDate(), Case.Date);
    EXPECT_EQ(Game.Title(), Case.Title);
    EXPECT_EQ(Game.SelectedLine(), 0);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(Game.Word(i).back(), '_') << Case.Title << " line " << i;
      EXPECT_FALSE(Game.Marked(i));
      EXPECT_EQ(Game.Letter(i).size(), 1u);
    }
  }
}

// Today comes from the page, as year, month and day; dates after it wait for their day, and only
// a date's puzzle at its weekday's level is that day's.
TEST(WebGameDaysTest, TodayIsThePagesAndLaterDatesDoNotOpenYet) {
  TWebGame Game(WordCheckFromBytes(Platform::ReadWholeFile(ZARNEL_FULL_DIC, {})),
                U_Zarnel::BuiltInCommonWords());
  Game.SetToday(2100, 3, 1);
  struct TCase {
    std::string Date, Level, Fault;
    bool AtDateLevel;
  };
  // 1 March 2100 is a Monday (easy); 26 February 2100 a Friday (hard).
  const std::vector<TCase> Cases = {
      {"2100-03-01", "", "", true},
      {"2100-03-01", "easy", "", true},
      {"2100-03-01", "hard", "", false},
      {"2100-02-26", "", "", true},
      {"2100-02-26", "easy", "", false},
      {"2100-03-02", "", "This puzzle opens on 2 March 2100", false},
      {"2101-01-01", "easy", "This puzzle opens on 1 January 2101", false},
      {"9999-12-31", "", "This puzzle opens on 31 December 9999", false},
  };
  for (const TCase& Case : Cases) {
    Game.OpenPrinted();
    EXPECT_EQ(Game.OpenDate(Case.Date, Case.Level), Case.Fault) << Case.Date << Case.Level;
    EXPECT_EQ(Game.PuzzleDate(), Case.Fault.empty() ? Case.Date : "") << Case.Date;
    EXPECT_EQ(Game.AtDateLevel(), Case.AtDateLevel) << Case.Date << Case.Level;
  }
  EXPECT_EQ(Game.OpenToday(), "");
  EXPECT_EQ(Game.Title(), "Puzzle of 1 March 2100, easy");
  Game.SetToday(9999, 12, 31);
  EXPECT_EQ(Game.OpenToday(), "");
  EXPECT_EQ(Game.Link(), "date=9999-12-31");
}

}  // namespace
}  // namespace ZarnelWeb
