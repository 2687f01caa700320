// The texts of the lists that the build writes into the program (BuiltInLists.cpp, made by
// data/BuiltInLists.cmake): the common list and the known list, a word and its size a line, and
// the block list.
#pragma once

#include <string_view>

namespace U_Zarnel {

extern const std::string_view BuiltInCommonText;
extern const std::string_view BuiltInKnownText;
extern const std::string_view BuiltInBlockedText;

}  // namespace U_Zarnel
