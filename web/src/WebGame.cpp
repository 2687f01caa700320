#include "zarnel/web/WebGame.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <utility>

#include "zarnel/puzzle/DatePuzzles.h"
#include "zarnel/puzzle/Feedback.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/Level.h"
#include "zarnel/puzzle/PuzzleFile.h"
#include "zarnel/puzzle/Rules.h"

namespace ZarnelWeb {

namespace {

// The rules' two signals, kept for the page instead of a modal box and a system beep.
class TOutcomeFeedback : public U_Zarnel::TPuzzleFeedback {
 public:
  void ShowMessage(const std::string& Text) override { Outcome.Message = Text; }
  void Beep() override { Outcome.Refused = true; }

  TOutcome Outcome;
};

// A level asked for by name keeps its name in the link, so that the link opens the same puzzle.
std::string WithLevel(std::string Link, const std::string& LevelName) {
  return LevelName.empty() ? Link : Link + "&level=" + LevelName;
}

std::string LevelFault(const std::string& LevelName) {
  return "No puzzle of level \"" + LevelName + "\": a level is easy, medium or hard";
}

}  // namespace

std::string IsoDate(const U_Zarnel::TDate& Date) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", Date.Year, Date.Month, Date.Day);
  return Text;
}

TWebGame::TWebGame(U_Zarnel::TWordCheck IsValidWord, U_Zarnel::TCommonWords CommonWords)
    : Words{.Common = std::move(CommonWords), .IsValidWord = std::move(IsValidWord)} {
  OpenPrinted();
}

void TWebGame::SetToday(std::int32_t Year, std::int32_t Month, std::int32_t Day) {
  Today = {Year, Month, Day};
}

void TWebGame::Open(U_Zarnel::TPuzzle Opened, std::string OpenedLink,
                    std::optional<U_Zarnel::TDate> OpenedDate, bool AtLevelOfDate) {
  Puzzle = std::move(Opened);
  Board = U_Zarnel::TMemoryBoard(Puzzle);
  Selected = 0;
  PuzzleLink = std::move(OpenedLink);
  Date = OpenedDate;
  DateLevel = AtLevelOfDate;
}

template <typename TMake>
std::string TWebGame::OpenGenerated(const TMake& Make, std::string OpenedLink,
                                    std::optional<U_Zarnel::TDate> OpenedDate,
                                    bool AtLevelOfDate) {
  try {
    Open(Make().Puzzle, std::move(OpenedLink), OpenedDate, AtLevelOfDate);
    return {};
  } catch (const U_Zarnel::EGenerateError& Error) {
    return Error.what();
  }
}

std::string TWebGame::OpenToday() {
  return OpenDate(IsoDate(Today), {});
}

std::string TWebGame::OpenDate(const std::string& Text, const std::string& LevelName) {
  const std::optional<U_Zarnel::TDate> Parsed = U_Zarnel::ParseDate(Text);
  if (!Parsed) return "No puzzle for \"" + Text + "\": a date is written YYYY-MM-DD";
  const std::optional<U_Zarnel::TLevel> Level = U_Zarnel::ParseLevel(LevelName);
  if (!LevelName.empty() && !Level) return LevelFault(LevelName);
  if (U_Zarnel::DayNumber(*Parsed) > U_Zarnel::DayNumber(Today)) {
    return "This puzzle opens on " + U_Zarnel::DateName(*Parsed);
  }
  const bool AtLevelOfDate = !Level || *Level == U_Zarnel::LevelOfDate(*Parsed);
  return OpenGenerated([&] { return U_Zarnel::GenerateDatePuzzle(Words, *Parsed, Level); },
                       WithLevel("date=" + IsoDate(*Parsed), LevelName), Parsed, AtLevelOfDate);
}

std::string TWebGame::OpenSeed(const std::string& Text, const std::string& LevelName) {
  std::uint64_t Seed = 0;
  const char* End = Text.data() + Text.size();
  const auto [Stop, Error] = std::from_chars(Text.data(), End, Seed);
  if (Text.empty() || Error != std::errc() || Stop != End) {
    return "No puzzle for seed \"" + Text +
           "\": a seed is a whole number from 0 to 18446744073709551615";
  }
  const std::optional<U_Zarnel::TLevel> Asked = U_Zarnel::ParseLevel(LevelName);
  if (!LevelName.empty() && !Asked) return LevelFault(LevelName);
  // As zarnel-dic generate --seed without --level.
  const U_Zarnel::TLevel Level = Asked.value_or(U_Zarnel::TLevel::Medium);
  return OpenGenerated(
      [&] {
        return U_Zarnel::GeneratePuzzle(Words, Seed, Level, U_Zarnel::SeedTitle(Seed, Level));
      },
      WithLevel("seed=" + std::to_string(Seed), LevelName), std::nullopt);
}

void TWebGame::OpenPrinted() {
  Open(U_Zarnel::PrintedPuzzle(), "printed", std::nullopt);
}

std::string TWebGame::OpenFile(const std::string& Text, const std::string& FileName) {
  try {
    Open(U_Zarnel::ParsePuzzleText(Text, FileName), {}, std::nullopt);
    return {};
  } catch (const U_Zarnel::EPuzzleFileError& Error) {
    return Error.what();
  }
}

std::string TWebGame::Link() const {
  return PuzzleLink;
}

std::string TWebGame::PuzzleDate() const {
  return Date ? IsoDate(*Date) : std::string();
}

TOutcome TWebGame::SelectLine(std::int32_t Line) {
  TOutcomeFeedback Feedback;
  U_Zarnel::SelectWordLine(Board, Selected, Line, Feedback, Puzzle.Letters);
  return Feedback.Outcome;
}

TOutcome TWebGame::PlaceLetter(std::int32_t Row) {
  TOutcomeFeedback Feedback;
  U_Zarnel::PlaceLetter(Board, Selected, Row, Words.IsValidWord, Feedback);
  return Feedback.Outcome;
}

std::string TWebGame::Word(std::int32_t Line) const {
  return Board.ReadLine(Line).substr(0, 4);
}

bool TWebGame::Marked(std::int32_t Line) const {
  return Board.ReadLine(Line).size() > 4;
}

std::string TWebGame::Letter(std::int32_t Row) const {
  const std::string Cell = Board.ReadCell(Row);
  return Cell == " " ? std::string() : Cell;
}

bool TWebGame::Solved() const {
  return U_Zarnel::AllWordsComplete(Board);
}

}  // namespace ZarnelWeb
