/*
 * Turns the texts of a request into a checked seed or date with an optional level, and makes the
 * puzzle asked for. ReadPuzzleRequest throws EPuzzleRequestError, naming the field at fault, for a
 * text it cannot use. The functions after it look at the seed first and use the date only without
 * one.
 */
#include "zarnel/puzzle/PuzzleRequest.h"

#include <charconv>

#include "zarnel/puzzle/DatePuzzles.h"

namespace U_Zarnel {

namespace {

// A text as messages quote it: as given, or '' when empty.
std::string Given(std::string_view Text) {
  return Text.empty() ? "''" : std::string(Text);
}

std::uint64_t ReadSeed(std::string_view Text) {
  std::uint64_t Seed = 0;
  const char* const End = Text.data() + Text.size();
  const auto [Stop, Error] = std::from_chars(Text.data(), End, Seed);
  // Comparing Stop with End refuses "12x"; Error refuses a sign and a number above the largest.
  if (Text.empty() || Error != std::errc() || Stop != End) {
    throw EPuzzleRequestError(
        "seed", Given(Text) + ": a seed is a whole number from 0 to 18446744073709551615");
  }
  return Seed;
}

TDate ReadDate(std::string_view Text) {
  const std::optional<TDate> Date = ParseDate(Text);
  if (!Date) throw EPuzzleRequestError("date", DateFault(Text));
  return *Date;
}

}  // namespace

TLevel ReadLevel(std::string_view Text) {
  const std::optional<TLevel> Level = ParseLevel(Text);
  if (!Level) throw EPuzzleRequestError("level", Given(Text) + ": a level is easy, medium or hard");
  return *Level;
}

TPuzzleRequest ReadPuzzleRequest(const TRequestTexts& Texts, const TDate& Today) {
  if (Texts.Seed && Texts.Date) {
    throw EPuzzleRequestError("seed", "a puzzle is asked for by a seed or by a date, not both");
  }
  TPuzzleRequest Request;
  // A text that is given but empty is not the same as none: it is read and refused.
  if (Texts.Seed) Request.Seed = ReadSeed(*Texts.Seed);
  // Today is filled in even beside a seed, where the date then goes unused.
  Request.Date = Texts.Date ? ReadDate(*Texts.Date) : Today;
  if (Texts.Level) Request.Level = ReadLevel(*Texts.Level);
  return Request;
}

// A level asked for wins; otherwise a seed means medium and a date goes by its weekday.
TLevel LevelOf(const TPuzzleRequest& Request) {
  if (Request.Level) return *Request.Level;
  return Request.Seed ? TLevel::Medium : LevelOfDate(Request.Date);
}

std::string TitleOf(const TPuzzleRequest& Request) {
  return Request.Seed ? SeedTitle(*Request.Seed, LevelOf(Request))
                      : DateTitle(Request.Date, LevelOf(Request));
}

TGeneratedPuzzle MakeRequestedPuzzle(const TGeneratorWords& Words, const TPuzzleRequest& Request) {
  if (Request.Seed) return GeneratePuzzle(Words, *Request.Seed, LevelOf(Request), TitleOf(Request));
  return GenerateDatePuzzle(Words, Request.Date, LevelOf(Request));
}

}  // namespace U_Zarnel
