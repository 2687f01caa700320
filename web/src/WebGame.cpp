/*
 * Holds the game behind the page: one puzzle, its board, the selected line, and the link and date
 * that name them. Requests by date or seed are read by Requested, made by the generator and put up
 * through OpenMade; those, the printed puzzle and files all end in Open, the one place that swaps
 * the board. A dated board can go up from a fetched year's text before the word list arrives; the
 * page then calls TakeWordList and CheckDatedBoard, which keeps that board or falls back to the
 * printed one. SetToday has to come before dated requests, since they are measured against Today.
 */
#include "zarnel/web/WebGame.h"

#include <utility>
#include <variant>

#include "zarnel/puzzle/DatedAnswers.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleFile.h"

namespace ZarnelWeb {

namespace {

// A level asked for by name keeps its name in the link, so that the link opens the same puzzle.
std::string WithLevel(std::string Link, const std::string& LevelName) {
  return LevelName.empty() ? Link : Link + "&level=" + LevelName;
}

// A link's empty level is the default one.
std::optional<std::string> LevelAsked(const std::string& LevelName) {
  return LevelName.empty() ? std::nullopt : std::optional(LevelName);
}

}  // namespace

TWebGame::TWebGame(U_Zarnel::TWordCheck IsValidWord, U_Zarnel::TCommonWords CommonWords,
                   std::optional<std::uint64_t> WordList)
    : Words{.Common = std::move(CommonWords), .IsValidWord = std::move(IsValidWord)},
      DatedYears(std::make_shared<std::map<std::int32_t, std::string>>()) {
  if (WordList) Words.DatedAnswers = DatedAnswersOf(*WordList);
  OpenPrinted();
}

// Until its list comes, the game's rule is that of a game without one: only "DORK". The words
// that make puzzles come with the list, so that the board is not kept waiting for them.
TWebGame::TWebGame()
    : Words{.Common = {}, .IsValidWord = [](const std::string&) { return false; }, .Known = {}},
      DatedYears(std::make_shared<std::map<std::int32_t, std::string>>()),
      HasWordList(false) {
  OpenPrinted();
}

// The lambda holds its own share of the year map and looks a year up only when asked, so years
// added later through AddDatedYear are found too, even by a copy of Words that outlives the game.
U_Zarnel::TDatedAnswers TWebGame::DatedAnswersOf(std::uint64_t WordList) const {
  return {.WordList = WordList,
          .YearFile = [Years = DatedYears](int Year) -> std::optional<U_Zarnel::TDatedYearFile> {
            const auto Found = Years->find(Year);
            if (Found == Years->end()) return std::nullopt;
            return U_Zarnel::TDatedYearFile{U_Zarnel::DatedYearFileName(Year), Found->second};
          }};
}

// Replaces the words and leaves the board alone, so a dated board opened earlier stays up until
// CheckDatedBoard compares it.
void TWebGame::TakeWordList(U_Zarnel::TWordCheck IsValidWord, U_Zarnel::TCommonWords CommonWords,
                            std::uint64_t WordList) {
  Words = {.Common = std::move(CommonWords),
           .IsValidWord = std::move(IsValidWord),
           .DatedAnswers = DatedAnswersOf(WordList)};
  HasWordList = true;
}

// False means only that the board was replaced by the printed one; with nothing to check, or no
// list yet, the answer is true.
bool TWebGame::CheckDatedBoard() {
  if (!DatedBoardRequest || !HasWordList) return true;
  // Taking the request out makes the check happen once: a second call finds none and returns true.
  const U_Zarnel::TRequestTexts Texts = *std::exchange(DatedBoardRequest, std::nullopt);
  const auto Read = Requested(Texts);
  const auto* Request = std::get_if<U_Zarnel::TPuzzleRequest>(&Read);
  try {
    // On a match the board isn't reopened, so the selected line stays as the player left it.
    if (Request && U_Zarnel::MakeRequestedPuzzle(Words, *Request).Puzzle == Puzzle) return true;
  } catch (const U_Zarnel::EGenerateError&) {
    // The list makes no puzzle: the board gives way all the same.
  }
  OpenPrinted();
  return false;
}

void TWebGame::AddDatedYear(std::int32_t Year, std::string Text) {
  (*DatedYears)[Year] = std::move(Text);
}

void TWebGame::SetToday(std::int32_t Year, std::int32_t Month, std::int32_t Day) {
  Today = {Year, Month, Day};
}

void TWebGame::Open(U_Zarnel::TPuzzle Opened, std::string OpenedLink,
                    std::optional<U_Zarnel::TDate> OpenedDate, bool AtLevelOfDate) {
  // Any newly opened puzzle cancels a pending check, or CheckDatedBoard would compare the wrong
  // puzzle.
  DatedBoardRequest = std::nullopt;
  Puzzle = std::move(Opened);
  // Built from the member, because Opened has already been moved from.
  Board = U_Zarnel::TMemoryBoard(Puzzle);
  Selected = 0;
  PuzzleLink = std::move(OpenedLink);
  Date = OpenedDate;
  DateLevel = AtLevelOfDate;
}

std::variant<U_Zarnel::TPuzzleRequest, std::string> TWebGame::Requested(
    const U_Zarnel::TRequestTexts& Texts) const {
  try {
    U_Zarnel::TPuzzleRequest Request = U_Zarnel::ReadPuzzleRequest(Texts, Today);
    // A seed has no opening day, so only dates are held back. With Today at 10 May, 10 May passes
    // and 11 May gives the message.
    if (!Request.Seed && U_Zarnel::DayNumber(Request.Date) > U_Zarnel::DayNumber(Today)) {
      return "This puzzle opens on " + U_Zarnel::DateName(Request.Date);
    }
    return Request;
  } catch (const U_Zarnel::EPuzzleRequestError& Error) {
    return std::string(Error.what());
  }
}

void TWebGame::OpenMade(U_Zarnel::TPuzzle Made, const U_Zarnel::TPuzzleRequest& Request,
                        const U_Zarnel::TRequestTexts& Texts) {
  const std::string Named = Request.Seed ? "seed=" + std::to_string(*Request.Seed)
                                         : "date=" + U_Zarnel::IsoDate(Request.Date);
  const bool AtLevelOfDate =
      !Request.Seed && (!Request.Level || *Request.Level == U_Zarnel::LevelOfDate(Request.Date));
  // The link takes the level from the texts, not the request, so seed 42 with no level named stays
  // "seed=42".
  Open(std::move(Made), WithLevel(Named, Texts.Level.value_or("")),
       Request.Seed ? std::nullopt : std::optional(Request.Date), AtLevelOfDate);
}

// An empty string means success. Otherwise it is the message to show, and the current board stays,
// as nothing reaches Open.
std::string TWebGame::OpenRequested(const U_Zarnel::TRequestTexts& Texts) {
  const auto Read = Requested(Texts);
  if (const auto* Fault = std::get_if<std::string>(&Read)) return *Fault;
  const auto& Request = std::get<U_Zarnel::TPuzzleRequest>(Read);
  try {
    OpenMade(U_Zarnel::MakeRequestedPuzzle(Words, Request).Puzzle, Request, Texts);
    return {};
  } catch (const U_Zarnel::EGenerateError& Error) {
    return Error.what();
  }
}

bool TWebGame::OpenDatedBoard(const std::string& Date) {
  if (HasWordList) return false;
  const U_Zarnel::TRequestTexts Texts{.Date = Date.empty() ? std::nullopt : std::optional(Date)};
  const auto Read = Requested(Texts);
  const auto* Request = std::get_if<U_Zarnel::TPuzzleRequest>(&Read);
  if (!Request) return false;
  const auto Year = DatedYears->find(Request->Date.Year);
  if (Year == DatedYears->end()) return false;
  std::optional<U_Zarnel::TPuzzle> Kept = U_Zarnel::DatedAnswersPuzzle(Year->second, Request->Date);
  if (!Kept) return false;
  OpenMade(std::move(*Kept), *Request, Texts);
  // Set after OpenMade, because Open clears it.
  DatedBoardRequest = Texts;
  return true;
}

std::string TWebGame::OpenToday() {
  return OpenRequested({});
}

std::string TWebGame::OpenDate(const std::string& Text, const std::string& LevelName) {
  return OpenRequested({.Date = Text, .Level = LevelAsked(LevelName)});
}

std::string TWebGame::OpenSeed(const std::string& Text, const std::string& LevelName) {
  return OpenRequested({.Seed = Text, .Level = LevelAsked(LevelName)});
}

void TWebGame::OpenPrinted() {
  Open(U_Zarnel::PrintedPuzzle(), "printed", std::nullopt);
}

std::string TWebGame::OpenFile(const std::string& Text, const std::string& FileName) {
  try {
    // Parsing throws before Open runs, so a bad file leaves the current board; a good one has
    // neither link nor date.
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
  return Date ? U_Zarnel::IsoDate(*Date) : std::string();
}

U_Zarnel::TBoardState TWebGame::SelectLine(std::int32_t Line) {
  return U_Zarnel::SelectLineMove(Board, Selected, Line, Puzzle.Letters);
}

U_Zarnel::TBoardState TWebGame::PlaceLetter(std::int32_t Row) {
  if (!Judges()) return State();
  return U_Zarnel::PlaceLetterMove(Board, Selected, Row, Words.IsValidWord);
}

U_Zarnel::TBoardState TWebGame::State() const {
  return U_Zarnel::BoardStateOf(Board, Selected);
}

}  // namespace ZarnelWeb
