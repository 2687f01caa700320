// What the generator is given outside the tests: the game's word list, which judges every word as
// the game does, and the built-in common list, which gives the solution words.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zarnel/WordStore.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/Level.h"
#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/WordCheck.h"

namespace U_Zarnel {

// What counts as a word for the game, the tool, the generator and the page: what the word list
// says, each check of a word list being made here (the rules add their exception, see
// IsAcceptedWord). The first asks Dic, which must outlive it; the others keep their list.
TWordCheck WordCheckOf(UDict::TDic& Dic);
TWordCheck WordCheckOf(std::shared_ptr<UDict::TDic> Dic);
TWordCheck WordCheckOf(Zarnel::TWordStore Store);

// The dated answers of the files days/YYYY.txt in the folder of the word list DicFile, for the
// list's bytes as they are now (see DatedAnswers.h); a year without its file has none. None at all
// when DicFile is no regular file that can be read.
std::optional<TDatedAnswers> DatedAnswersBeside(const std::string& DicFile);

// The puzzle of Date at Level (the weekday's when left out) from a word list file, the dated
// answers beside it and the built-in common list, the one that "zarnel-dic generate DicFile
// --date" writes. Loading needs a
// user-interface back end (the busy cursor). A missing word list throws EGenerateError; a file
// that cannot be read, Platform::EFileError.
TPuzzle MakeDatePuzzle(const std::string& DicFile, const TDate& Date,
                       std::optional<TLevel> Level = std::nullopt);

}  // namespace U_Zarnel
