// A small word list in capitals, built so that the puzzle has exactly one solution with it:
// AHEM BEEF CHUG DORK GAVE KITH MINX READ SIGN TEAL. DORK is left out on purpose (the rules
// accept it anyway); BEEN, KITE and TEAM are near misses that lead nowhere.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "puzzle/WordCheck.h"

namespace U_Zarnel::Testing {

inline std::set<std::string> UniqueSolutionWords() {
  return {"AHEM", "BEEF", "BEEN", "CHUG", "GAVE", "KITE",
          "KITH", "MINX", "READ", "SIGN", "TEAL", "TEAM"};
}

inline TWordCheck CheckAgainst(std::set<std::string> Words) {
  return [Words = std::move(Words)](const std::string& Word) { return Words.contains(Word); };
}

}  // namespace U_Zarnel::Testing
