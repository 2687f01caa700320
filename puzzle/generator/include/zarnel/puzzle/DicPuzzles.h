// What the generator is given outside the tests: the game's word list, which judges every word as
// the game does, and a list of common words, which gives the solution words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zarnel/dictionary/UDict.h"
#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/WordCheck.h"

namespace U_Zarnel {

// The list of common words used when none is named: Debian's small American English list.
std::string DefaultCommonList();

// The common words of a plain-text list, one word a line, in capitals: only the lines of exactly
// four small letters a to z count, so that names ("Adam") and possessives ("it's") stay out, and
// of those neither Roman numerals ("xiii") nor words without a vowel ("blvd").
std::vector<std::string> CommonWordsOfList(std::string_view Text);

// The game's rule with Dic: what IsValidWord says.
TWordCheck WordCheckOf(UDict::TDic& Dic);

// The puzzle of Date from a word list file and a common list file, the one that
// "zarnel-dic generate DicFile --common ListFile --date" writes. Loading needs a user-interface
// back end (the busy cursor). A missing word list throws EGenerateError; a file that cannot be
// read, Platform::EFileError.
TPuzzle MakeDatePuzzle(const std::string& DicFile, const std::string& ListFile, const TDate& Date);

}  // namespace U_Zarnel
