// A year's dated answers, written once by making the year's puzzles in order: with them a date's
// puzzle rebuilds what the days before it leave (the words' uses, the six days' answers, the day
// before's beginnings, the thirty days' letters) without making those days again, and is the
// same puzzle at every level.
//
// The file, days/YYYY.txt beside the word list, is text in lines ending in LF (CR LF is read too):
//   Zarnel dated answers: edition 1, year 2027, words 1f0c9a2e33b4d5c6, check 8e7d6c5b4a392817
//   2027-01-01 ACHE BOIL CURB ...
// then one line a date of the year in order: the date and the ten answers of its puzzle at its
// weekday's level, in the order of its beginnings. "words" is a fingerprint of the words the
// puzzles were made of (the game's word list's bytes, and the common, known and blocked words as
// the generator reads them) and "check" one of the answers. A file of another edition, year or
// fingerprint, cut short, garbled or whose own date gives another puzzle is not used: the date's
// puzzle is then made from 1 January, the same puzzle more slowly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/PuzzleDate.h"

namespace U_Zarnel {

// The edition of the file's format and of the way the generator draws its puzzles: a change to
// either makes old files unusable.
inline constexpr int DatedAnswersEdition = 2;

// "days/2027.txt", the file's name relative to the word list's folder.
std::string DatedYearFileName(int Year);

// A fingerprint of a word list's bytes, for TDatedAnswers::WordList.
std::uint64_t WordListFingerprint(std::string_view Bytes);

// The puzzle that Text, the file of Date's year, keeps for Date at its weekday's level, read from
// the date's line alone and asking no word list: what a page shows while the list is still on its
// way, to be compared with the date's puzzle made from that list once it comes. nullopt for a text
// that is not a file of Date's year of this edition, or whose line of Date is not one.
std::optional<TPuzzle> DatedAnswersPuzzle(std::string_view Text, const TDate& Date);

// The text of Year's file, made from Words, whose word list's bytes have the fingerprint WordList,
// by making every date of the year in order. Throws EGenerateError when the words allow no puzzle.
std::string DatedAnswersText(const TGeneratorWords& Words, std::uint64_t WordList, int Year);

}  // namespace U_Zarnel
