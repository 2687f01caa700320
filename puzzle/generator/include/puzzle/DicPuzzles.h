// What the generator is given outside the tests: the game's word list, which judges every word as
// the game does, and a list of common words, which gives the solution words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/UDict.h"
#include "puzzle/WordCheck.h"

namespace U_Zarnel {

// The list of common words used when none is named: Debian's small American English list.
std::string DefaultCommonList();

// The common words of a plain-text list, one word a line, in capitals: only the lines of exactly
// four small letters a to z count, so that names ("Adam") and possessives ("it's") stay out.
std::vector<std::string> CommonWordsOfList(std::string_view Text);

// The game's rule with Dic: what IsValidWord says.
TWordCheck WordCheckOf(UDict::TDic& Dic);

}  // namespace U_Zarnel
