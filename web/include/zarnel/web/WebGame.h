// One player's game in the page: the puzzle on screen, its board and the selected line, driven by
// the page's clicks and keys. Every rule is the desktop game's own; the page only draws what this
// gives and forwards what the player does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/MemoryBoard.h"
#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/WordCheck.h"

namespace ZarnelWeb {

// What an action gave the player: the beep of a refused letter and the text of a message box
// ("\r" breaks its lines), empty when there was none.
struct TOutcome {
  bool Refused = false;
  std::string Message;
};

// YYYY-MM-DD, as links and zarnel-dic generate --date write a date.
std::string IsoDate(const U_Zarnel::TDate& Date);

class TWebGame {
 public:
  // Starts on the printed puzzle. IsValidWord is the game's word list; CommonWords the solution
  // words of new puzzles (see GeneratePuzzle).
  TWebGame(U_Zarnel::TWordCheck IsValidWord, U_Zarnel::TCommonWords CommonWords);

  // The player's date, from the page's clock: a 4-byte time_t of the module's own clock would end
  // in 2038. The local calendar's date until it is set.
  void SetToday(std::int32_t Year, std::int32_t Month, std::int32_t Day);

  // Each opens a puzzle on a fresh board with line 0 selected, or gives the reason it cannot and
  // keeps the puzzle on screen. The empty text means it was opened.
  std::string OpenToday();
  // Date as YYYY-MM-DD; Level "easy", "medium" or "hard", or empty for the level of the date's
  // weekday, as zarnel-dic generate --date and --level take them. A date after today does not
  // open yet.
  std::string OpenDate(const std::string& Date, const std::string& Level);
  // A whole number from 0 to 2^64 - 1, as zarnel-dic generate --seed takes it; Level as for a
  // date, empty for medium.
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

  TOutcome SelectLine(std::int32_t Line);
  TOutcome PlaceLetter(std::int32_t Row);

  // The four characters of word line Line (0 to 9), "DOR_" or "DORK".
  std::string Word(std::int32_t Line) const;
  // Whether the line carries the selection marker.
  bool Marked(std::int32_t Line) const;
  // The letter of cell Row, or empty once it stands in a word.
  std::string Letter(std::int32_t Row) const;
  std::int32_t SelectedLine() const { return Selected; }
  bool Solved() const;

 private:
  void Open(U_Zarnel::TPuzzle Opened, std::string OpenedLink,
            std::optional<U_Zarnel::TDate> OpenedDate, bool AtLevelOfDate = false);
  // Opens what Make gives, or gives the reason it cannot.
  template <typename TMake>
  std::string OpenGenerated(const TMake& Make, std::string OpenedLink,
                            std::optional<U_Zarnel::TDate> OpenedDate, bool AtLevelOfDate = false);

  U_Zarnel::TGeneratorWords Words;
  U_Zarnel::TPuzzle Puzzle;
  U_Zarnel::TMemoryBoard Board;
  std::int32_t Selected = 0;
  std::string PuzzleLink;
  std::optional<U_Zarnel::TDate> Date;
  bool DateLevel = false;
  U_Zarnel::TDate Today = U_Zarnel::Today();
};

}  // namespace ZarnelWeb
