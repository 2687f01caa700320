#include "zarnel/web/WebGame.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <utility>

#include "zarnel/puzzle/DatePuzzles.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/Level.h"
#include "zarnel/puzzle/PuzzleFile.h"

namespace ZarnelWeb {

namespace {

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

void TWebGame::Open(U_Zarnel::TPuzzle Opened, std::string OpenedLink,
                    std::optional<U_Zarnel::TDate> OpenedDate) {
  Puzzle = std::move(Opened);
  Board = U_Zarnel::TMemoryBoard(Puzzle);
  Selected = 0;
  PuzzleLink = std::move(OpenedLink);
  Date = OpenedDate;
}

template <typename TMake>
std::string TWebGame::OpenGenerated(const TMake& Make, std::string OpenedLink,
                                    std::optional<U_Zarnel::TDate> OpenedDate) {
  try {
    Open(Make().Puzzle, std::move(OpenedLink), OpenedDate);
    return {};
  } catch (const U_Zarnel::EGenerateError& Error) {
    return Error.what();
  }
}

std::string TWebGame::OpenToday() {
  return OpenDate(IsoDate(U_Zarnel::Today()), {});
}

std::string TWebGame::OpenDate(const std::string& Text, const std::string& LevelName) {
  const std::optional<U_Zarnel::TDate> Parsed = U_Zarnel::ParseDate(Text);
  if (!Parsed) return "No puzzle for \"" + Text + "\": a date is written YYYY-MM-DD";
  const std::optional<U_Zarnel::TLevel> Level = U_Zarnel::ParseLevel(LevelName);
  if (!LevelName.empty() && !Level) return LevelFault(LevelName);
  return OpenGenerated([&] { return U_Zarnel::GenerateDatePuzzle(Words, *Parsed, Level); },
                       WithLevel("date=" + IsoDate(*Parsed), LevelName), Parsed);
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

U_Zarnel::TBoardState TWebGame::SelectLine(std::int32_t Line) {
  return U_Zarnel::SelectLineMove(Board, Selected, Line, Puzzle.Letters);
}

U_Zarnel::TBoardState TWebGame::PlaceLetter(std::int32_t Row) {
  return U_Zarnel::PlaceLetterMove(Board, Selected, Row, Words.IsValidWord);
}

U_Zarnel::TBoardState TWebGame::State() const {
  return U_Zarnel::BoardStateOf(Board, Selected);
}

}  // namespace ZarnelWeb
