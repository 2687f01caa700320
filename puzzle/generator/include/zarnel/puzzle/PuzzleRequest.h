// A new puzzle as the tool's options, the game's and the page's link ask for it: by seed or by date
// (today's when neither is given), at a level or at its default one. Read here, with one set of
// messages, so that every front end refuses the same texts in the same words.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/Level.h"
#include "zarnel/puzzle/PuzzleDate.h"

namespace U_Zarnel {

struct TPuzzleRequest {
  std::optional<std::uint64_t> Seed = std::nullopt;  // a seed's puzzle; the date's without one
  TDate Date{};
  std::optional<TLevel> Level = std::nullopt;  // as asked; left out for the default
};

// A text of a request that cannot be read. The message gives the text and what is wrong with it,
// "2024-02-30: February 2024 has 29 days"; a command line puts its option before it.
class EPuzzleRequestError : public std::runtime_error {
 public:
  EPuzzleRequestError(std::string_view Field, const std::string& Message)
      : std::runtime_error(Message), FieldName(Field) {}

  // "seed", "date" or "level".
  const std::string& Field() const { return FieldName; }

 private:
  std::string FieldName;
};

// The texts of a request, each as given, or left out.
struct TRequestTexts {
  std::optional<std::string> Seed = std::nullopt;
  std::optional<std::string> Date = std::nullopt;
  std::optional<std::string> Level = std::nullopt;
};

// A seed is a whole number from 0 to 2^64 - 1 in decimal digits; a date is written YYYY-MM-DD and
// names a day of the calendar; a level is easy, medium or hard, in small letters. Without a seed
// or a date, the request is for Today's puzzle. Throws EPuzzleRequestError for a text that breaks
// these rules, and for a seed and a date given together.
TPuzzleRequest ReadPuzzleRequest(const TRequestTexts& Texts, const TDate& Today);
// The level alone, as the game's --level gives it.
TLevel ReadLevel(std::string_view Text);

// The level asked for, else a seed's medium or the date's weekday's.
TLevel LevelOf(const TPuzzleRequest& Request);
// "Puzzle 42, medium" or "Puzzle of 26 December 2026, hard".
std::string TitleOf(const TPuzzleRequest& Request);

// The puzzle requested, at LevelOf and titled TitleOf; a date's keeps apart from its neighbours
// (see GenerateDatePuzzle). Throws EGenerateError when the words allow none.
TGeneratedPuzzle MakeRequestedPuzzle(const TGeneratorWords& Words, const TPuzzleRequest& Request);

}  // namespace U_Zarnel
