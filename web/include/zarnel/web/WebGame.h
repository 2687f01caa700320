// One player's game in the page: the puzzle on screen, its board and the selected line, driven by
// the page's clicks and keys. Every rule is the desktop game's own; the page only draws what this
// gives and forwards what the player does.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "zarnel/puzzle/BoardState.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/MemoryBoard.h"
#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/PuzzleRequest.h"
#include "zarnel/puzzle/WordCheck.h"

namespace ZarnelWeb {

class TWebGame {
 public:
  // Starts on the printed puzzle. IsValidWord is the game's word list; CommonWords the solution
  // words of new puzzles (see GeneratePuzzle). WordList, the fingerprint of the word list's bytes
  // (U_Zarnel::WordListFingerprint), lets a date's puzzle take its year's dated answers.
  TWebGame(U_Zarnel::TWordCheck IsValidWord, U_Zarnel::TCommonWords CommonWords,
           std::optional<std::uint64_t> WordList = std::nullopt);
  // A game whose word list is still on its way, as the page's is at first: it can open a date's
  // board from that date's year's dated answers alone (OpenDatedBoard), and judges no placement
  // until it has the list.
  TWebGame();

  // Opens the board of Date (YYYY-MM-DD, today's when empty) at its weekday's level, as OpenDate
  // would, from its year's dated answers alone, before the word list is here; false, leaving the
  // puzzle on screen, when they cannot give it (no file of that year, one that cannot be read, a
  // date that does not open) or the list is already here.
  bool OpenDatedBoard(const std::string& Date);
  // The word list, IsValidWord, with the solution words of new puzzles, and the fingerprint of the
  // list's bytes (U_Zarnel::WordListFingerprint), from which a date's puzzle takes its year's
  // dated answers.
  void TakeWordList(U_Zarnel::TWordCheck IsValidWord, U_Zarnel::TCommonWords CommonWords,
                    std::uint64_t WordList);
  // Once the list is here, a board that OpenDatedBoard opened stands when it is the date's puzzle
  // as the list makes it; otherwise it gives way to the printed puzzle, for the date to be opened
  // again, and the result is false. No other board is changed.
  bool CheckDatedBoard();
  // Whether placements are judged: once the word list is here and the board it found is checked.
  bool Judges() const { return HasWordList && !DatedBoardRequest; }

  // The text of a year's file of dated answers (days/YYYY.txt), for the dates of Year opened
  // after: one not made from this word list and these common words is not used, and the date's
  // puzzle is made from 1 January, the same puzzle more slowly.
  void AddDatedYear(std::int32_t Year, std::string Text);

  // The player's date, from the page's clock: a 4-byte time_t of the module's own clock would end
  // in 2038. The local calendar's date until it is set.
  void SetToday(std::int32_t Year, std::int32_t Month, std::int32_t Day);

  // Each opens a puzzle on a fresh board with line 0 selected, or gives the reason it cannot and
  // keeps the puzzle on screen. The empty text means it was opened. A date after today does not
  // open yet.
  std::string OpenToday();
  // Date, Seed and Level as zarnel-dic generate --date, --seed and --level take them (see
  // ReadPuzzleRequest); an empty Level is the default: the date's weekday's, a seed's medium.
  std::string OpenDate(const std::string& Date, const std::string& Level);
  std::string OpenSeed(const std::string& Seed, const std::string& Level);
  void OpenPrinted();
  // The text of a puzzle file; FileName names it in the message, as the desktop's error box does.
  std::string OpenFile(const std::string& Text, const std::string& FileName);

  // The link's fragment that opens the same puzzle: "date=2026-12-26", "seed=42" (each with
  // "&level=easy" where a level was asked for), "printed", or empty for a file's puzzle, which no
  // link can name.
  std::string Link() const;
  // The date of a date's puzzle as YYYY-MM-DD, empty for the others.
  std::string PuzzleDate() const;
  // Whether the puzzle is a date's at the level of that date's weekday: the one that counts for
  // the day.
  bool AtDateLevel() const { return DateLevel; }
  const std::string& Title() const { return Puzzle.Title; }

  // The player's moves, each giving the board to draw after it. A placement before the word list
  // is here is not judged: the board stays as it is.
  U_Zarnel::TBoardState SelectLine(std::int32_t Line);
  U_Zarnel::TBoardState PlaceLetter(std::int32_t Row);
  // The board as it stands, for drawing a puzzle just opened.
  U_Zarnel::TBoardState State() const;

 private:
  void Open(U_Zarnel::TPuzzle Opened, std::string OpenedLink,
            std::optional<U_Zarnel::TDate> OpenedDate, bool AtLevelOfDate = false);
  // Opens the puzzle of the request, with the link that asks for it again, or gives the reason it
  // cannot.
  std::string OpenRequested(const U_Zarnel::TRequestTexts& Texts);
  // The request of Texts read, or the reason it opens nothing: a text that is not one, or a date
  // after today.
  std::variant<U_Zarnel::TPuzzleRequest, std::string> Requested(
      const U_Zarnel::TRequestTexts& Texts) const;
  U_Zarnel::TDatedAnswers DatedAnswersOf(std::uint64_t WordList) const;
  void OpenMade(U_Zarnel::TPuzzle Made, const U_Zarnel::TPuzzleRequest& Request,
                const U_Zarnel::TRequestTexts& Texts);

  U_Zarnel::TGeneratorWords Words;
  // Shared with the dated answers of Words, which read them.
  std::shared_ptr<std::map<std::int32_t, std::string>> DatedYears;
  U_Zarnel::TPuzzle Puzzle;
  U_Zarnel::TMemoryBoard Board;
  std::int32_t Selected = 0;
  std::string PuzzleLink;
  std::optional<U_Zarnel::TDate> Date;
  bool DateLevel = false;
  U_Zarnel::TDate Today = U_Zarnel::Today();
  bool HasWordList = true;
  // The request of a board opened from dated answers alone, until the list has checked it.
  std::optional<U_Zarnel::TRequestTexts> DatedBoardRequest;
};

}  // namespace ZarnelWeb
