// The page's game session: puzzles opened by date, seed, file or none, and play as the desktop's.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../puzzle/TestWords.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/BoardState.h"
#include "zarnel/puzzle/DatedAnswers.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/web/MemoryWords.h"
#include "zarnel/web/WebGame.h"

namespace ZarnelWeb {
namespace {

using U_Zarnel::Testing::CheckAgainst;
using U_Zarnel::Testing::UniqueSolutionWords;

std::vector<std::string> Board(const TWebGame& Game) {
  const U_Zarnel::TBoardState State = Game.State();
  std::vector<std::string> Shown;
  for (std::size_t i = 0; i < 10; ++i) {
    const U_Zarnel::TWordLine& Line = State.Lines[i];
    Shown.push_back(Line.Word + (Line.Marked ? "<" : "") + "|" + State.Letters[i]);
  }
  return Shown;
}

// The built word list's bytes, and a year of dated answers the build wrote beside it.
struct TKeptYear {
  std::string Bytes;
  int Year = 0;
  std::string Text;
};

TKeptYear KeptYear() {
  namespace fs = std::filesystem;
  const fs::path Kept =
      fs::directory_iterator(fs::path(ZARNEL_FULL_DIC).parent_path() / "days")->path();
  return {Platform::ReadWholeFile(ZARNEL_FULL_DIC, {}), std::stoi(Kept.stem().string()),
          Platform::ReadWholeFile(Kept.string(), {})};
}

class WebGameTest : public ::testing::Test {
 protected:
  TWebGame Game{CheckAgainst(UniqueSolutionWords()), {}};
};

TEST_F(WebGameTest, PlaysThePrintedPuzzleToItsMessageAndTakesLettersBack) {
  EXPECT_EQ(Game.Link(), "printed");
  EXPECT_EQ(Game.PuzzleDate(), "");
  EXPECT_EQ(Game.State().Lines[3].Word, "DOR_");
  EXPECT_FALSE(Game.State().Lines[0].Marked);
  // Line 0 counts as selected before any is chosen; E does not make AHEE.
  const U_Zarnel::TBoardState Refused = Game.PlaceLetter(1);
  EXPECT_TRUE(Refused.Refused);
  EXPECT_EQ(Refused.Letters[1], "E");
  const std::string Solution = "MFGKEHXDNL";  // AHEM BEEF CHUG DORK GAVE KITH MINX READ SIGN TEAL
  const std::string Letters = "DEFGHKLMNX";
  U_Zarnel::TBoardState Last;
  for (std::size_t Line = 0; Line < 10; ++Line) {
    const U_Zarnel::TBoardState Selected = Game.SelectLine(static_cast<int>(Line));
    EXPECT_FALSE(Selected.Refused);
    EXPECT_TRUE(Selected.Lines[Line].Marked);
    EXPECT_EQ(Selected.SelectedLine, static_cast<int>(Line));
    Last = Game.PlaceLetter(static_cast<int>(Letters.find(Solution[Line])));
    EXPECT_FALSE(Last.Refused) << Line;
    EXPECT_EQ(Last.Lines[Line].Word.back(), Solution[Line]);
  }
  EXPECT_TRUE(Last.Solved);
  EXPECT_EQ(Last.Message, "You did it!\rCongratulations!!");
  // K goes back to its own cell, 5, and DOR_ is open and selected again.
  const U_Zarnel::TBoardState TakenBack = Game.SelectLine(3);
  EXPECT_EQ(TakenBack.Message, "");
  EXPECT_EQ(TakenBack.Lines[3].Word, "DOR_");
  EXPECT_TRUE(TakenBack.Lines[3].Marked);
  EXPECT_EQ(TakenBack.Letters[5], "K");
  EXPECT_FALSE(TakenBack.Solved);
}

TEST_F(WebGameTest, AFaultyLinkOrFileKeepsThePuzzleOnScreenAndSaysWhy) {
  Game.SelectLine(2);
  const std::vector<std::string> Before = Board(Game);
  // The request's own messages, as the tool and the game give them after their option.
  const std::vector<std::pair<std::string, std::string>> Faults = {
      {Game.OpenDate("2026-02-30", ""), "2026-02-30: February 2026 has 28 days"},
      {Game.OpenDate("2026-13-01", ""), "2026-13-01: there is no month 13"},
      {Game.OpenDate("", ""), "'': a date is written YYYY-MM-DD"},
      {Game.OpenDate("2027-01-01", "x"), "x: a level is easy, medium or hard"},
      {Game.OpenDate("2027-01-01", "Hard"), "Hard: a level is easy, medium or hard"},
      {Game.OpenSeed("7", "difficult"), "difficult: a level is easy, medium or hard"},
      {Game.OpenSeed("", ""), "'': a seed is a whole number from 0 to 18446744073709551615"},
      {Game.OpenSeed("-1", ""), "-1: a seed is a whole number from 0 to 18446744073709551615"},
      {Game.OpenSeed("12a", ""), "12a: a seed is a whole number from 0 to 18446744073709551615"},
      {Game.OpenSeed("18446744073709551616", ""),
       "18446744073709551616: a seed is a whole number from 0 to 18446744073709551615"},
      {Game.OpenFile("[Puzzle]\r\nTitle=T\r\nWords=AHE\r\nLetters=DEFGHKLMNX\r\n", "a.puzzle"),
       "Puzzle file a.puzzle, key Words: has 1 beginning, not ten"},
  };
  for (const auto& [Message, Expected] : Faults) EXPECT_EQ(Message, Expected);
  // The common list is empty: the generator's own reason.
  for (const std::string& Message : {Game.OpenSeed("7", ""), Game.OpenToday()}) {
    EXPECT_NE(Message.find("a puzzle needs ten of each"), std::string::npos) << Message;
  }
  EXPECT_EQ(Board(Game), Before);
  EXPECT_EQ(Game.State().SelectedLine, 2);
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
    const U_Zarnel::TBoardState State = Game.State();
    EXPECT_EQ(State.SelectedLine, 0);
    for (std::size_t i = 0; i < 10; ++i) {
      EXPECT_EQ(State.Lines[i].Word.back(), '_') << Case.Title << " line " << i;
      EXPECT_FALSE(State.Lines[i].Marked);
      EXPECT_EQ(State.Letters[i].size(), 1u);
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

// A year's dated answers, as the page fetches them, give the puzzle that the year made from 1
// January gives; a file of other words gives it too, more slowly.
TEST(WebGameDaysTest, TheYearsDatedAnswersGiveTheSamePuzzles) {
  const TKeptYear Kept = KeptYear();
  const std::string& Bytes = Kept.Bytes;
  const int Year = Kept.Year;
  const std::string& Text = Kept.Text;
  TWebGame Alone(WordCheckFromBytes(Bytes), U_Zarnel::BuiltInCommonWords());
  TWebGame Dated(WordCheckFromBytes(Bytes), U_Zarnel::BuiltInCommonWords(),
                 U_Zarnel::WordListFingerprint(Bytes));
  TWebGame Foreign(WordCheckFromBytes(Bytes), U_Zarnel::BuiltInCommonWords(),
                   U_Zarnel::WordListFingerprint(Bytes + "\n"));
  for (TWebGame* Game : {&Alone, &Dated, &Foreign}) {
    Game->SetToday(Year + 1, 1, 1);
    Game->AddDatedYear(Year, Text);
  }
  for (const std::string Level : {"", "easy"}) {
    const std::string Date = std::to_string(Year) + "-03-01";
    ASSERT_EQ(Alone.OpenDate(Date, Level), "");
    for (TWebGame* Game : {&Dated, &Foreign}) {
      EXPECT_EQ(Game->OpenDate(Date, Level), "");
      EXPECT_EQ(Game->Title(), Alone.Title());
      EXPECT_EQ(Board(*Game), Board(Alone)) << Date << " " << Level;
    }
  }
}

// Before its word list, the page's game opens a date's board from the year's dated answers alone,
// as the list's game opens it, and judges nothing until the list has checked it: then the board
// stands and plays as the list's game's, unless the list makes another puzzle of the date (a file
// of another list, or a damaged one), when it gives way.
TEST(WebGameDaysTest, ABoardFromTheDatedAnswersAloneWaitsForItsWordList) {
  const TKeptYear Kept = KeptYear();
  const std::string& Bytes = Kept.Bytes;
  const int Year = Kept.Year;
  const std::string& Text = Kept.Text;
  const std::string Date = std::to_string(Year) + "-03-01";
  TWebGame Listed(WordCheckFromBytes(Bytes), U_Zarnel::BuiltInCommonWords(),
                  U_Zarnel::WordListFingerprint(Bytes));
  Listed.SetToday(Year, 3, 1);
  Listed.AddDatedYear(Year, Text);
  const auto Early = [&](const std::string& Days) {
    auto Game = std::make_unique<TWebGame>();
    Game->SetToday(Year, 3, 1);
    Game->AddDatedYear(Year, Days);
    return Game;
  };
  const auto TakeList = [&](TWebGame& Game) {
    Game.TakeWordList(WordCheckFromBytes(Bytes), U_Zarnel::BuiltInCommonWords(),
                      U_Zarnel::WordListFingerprint(Bytes));
  };
  for (const std::string& Asked : {Date, std::string()}) {
    ASSERT_EQ(Listed.OpenDate(Date, ""), "");
    const auto Game = Early(Text);
    ASSERT_TRUE(Game->OpenDatedBoard(Asked)) << Asked;
    EXPECT_EQ(Game->Title(), Listed.Title());
    EXPECT_EQ(Game->Link(), Listed.Link());
    EXPECT_EQ(Game->PuzzleDate(), Date);
    EXPECT_TRUE(Game->AtDateLevel());
    EXPECT_EQ(Board(*Game), Board(Listed));
    const std::vector<std::string> Before = Board(*Game);
    TakeList(*Game);
    for (int Row = 0; Row < 10; ++Row) {
      EXPECT_FALSE(Game->Judges());
      EXPECT_FALSE(Game->PlaceLetter(Row).Refused);
      EXPECT_EQ(Board(*Game), Before);
    }
    ASSERT_TRUE(Game->CheckDatedBoard());
    EXPECT_TRUE(Game->Judges());
    EXPECT_EQ(Board(*Game), Before);
    // Every letter tried on every beginning, as on the list's game.
    for (int Line = 0; Line < 10; ++Line) {
      for (int Row = 0; Row < 10; ++Row) {
        Listed.SelectLine(Line);
        Game->SelectLine(Line);
        EXPECT_EQ(Game->PlaceLetter(Row).Refused, Listed.PlaceLetter(Row).Refused);
        EXPECT_EQ(Board(*Game), Board(Listed)) << Line << " " << Row;
      }
    }
  }
  // A file whose date's line is not the list's puzzle of that date gives way: here the answers of
  // the next day, which no check of the file's own catches before the list.
  const std::size_t Line = Text.find("\n" + Date + " ") + 1 + Date.size();
  const std::size_t Answers = 10 * 5;
  std::string Moved = Text;
  Moved.replace(Line, Answers, Text.substr(Line + Answers + 1 + Date.size(), Answers));
  const auto Foreign = Early(Moved);
  ASSERT_TRUE(Foreign->OpenDatedBoard(Date));
  EXPECT_NE(Board(*Foreign), Board(Listed));
  TakeList(*Foreign);
  EXPECT_FALSE(Foreign->CheckDatedBoard());
  EXPECT_EQ(Foreign->Link(), "printed");
  EXPECT_TRUE(Foreign->Judges());
  // Boards it cannot open alone: a year without its file, a later date, no date, a file of
  // another edition or cut short, a date opened once the list is here.
  std::string OtherEdition = Text;
  OtherEdition.replace(OtherEdition.find("edition "), 9, "edition 9");
  const std::vector<std::pair<std::string, std::string>> Unopened = {
      {Text, std::to_string(Year - 1) + "-12-31"},
      {Text, std::to_string(Year) + "-03-02"},
      {Text, std::to_string(Year) + "-02-30"},
      {OtherEdition, Date},
      {Text.substr(0, Line), Date}};
  for (const auto& [Days, Asked] : Unopened) {
    EXPECT_FALSE(Early(Days)->OpenDatedBoard(Asked)) << Asked;
  }
  const auto Late = Early(Text);
  TakeList(*Late);
  EXPECT_FALSE(Late->OpenDatedBoard(Date));
  EXPECT_EQ(Late->Link(), "printed");
  EXPECT_TRUE(Late->CheckDatedBoard());
}

}  // namespace
}  // namespace ZarnelWeb
