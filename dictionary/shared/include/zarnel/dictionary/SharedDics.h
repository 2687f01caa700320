// The two shared dictionaries of the game, created while the program starts (MainDic first), each
// reading Dic.ini, and never released. MainDic serves the puzzle. They and DicForm live in a
// library of their own, so that a program that links only the word store reads nothing before main.
#pragma once

#include "zarnel/dictionary/UDict.h"

namespace UDict {

extern TDic* const MainDic;
extern TDic* const SecondDic;

}  // namespace UDict
