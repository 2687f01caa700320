// How the rules ask whether a four-letter word counts.
#pragma once

#include <functional>
#include <string>

namespace U_Zarnel {

// True when the word store holds the word. It is given the board's capitals as they stand; the
// store does its own lower-casing.
using TWordCheck = std::function<bool(const std::string&)>;

// A word is accepted when the store holds it or when it is exactly "DORK" (the puzzle's one fixed
// exception, accepted whatever the store says). The store is asked first.
bool IsAcceptedWord(const TWordCheck& IsValidWord, const std::string& Word);

}  // namespace U_Zarnel
