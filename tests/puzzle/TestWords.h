// A small word list in capitals, built so that the puzzle has exactly one solution with it:
// AHEM BEEF CHUG DORK GAVE KITH MINX READ SIGN TEAL. DORK is left out on purpose (the rules
// accept it anyway); BEEN, KITE and TEAM are near misses that lead nowhere.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/Solver.h"
#include "zarnel/puzzle/WordCheck.h"

namespace U_Zarnel::Testing {

inline std::set<std::string> UniqueSolutionWords() {
  return {"AHEM", "BEEF", "BEEN", "CHUG", "GAVE", "KITE",
          "KITH", "MINX", "READ", "SIGN", "TEAL", "TEAM"};
}

// A puzzle of other beginnings and letters, and the one solution its own words allow (BANE leads
// nowhere: DOG_ takes only the E).
inline TPuzzle OtherPuzzle() {
  return {"Other",
          {"ARE", "BAN", "CAT", "DOG", "EAR", "FIN", "GUM", "HAT", "INK", "JOT"},
          "ADEKLNSTYZ"};
}
inline const TSolution OtherPuzzleSolution = {"AREA", "BANK", "CATS", "DOGE", "EARL",
                                              "FINN", "GUMD", "HATY", "INKT", "JOTZ"};
inline std::set<std::string> OtherPuzzleWords() {
  std::set<std::string> Words(OtherPuzzleSolution.begin(), OtherPuzzleSolution.end());
  Words.insert("BANE");
  return Words;
}

inline TWordCheck CheckAgainst(std::set<std::string> Words) {
  return [Words = std::move(Words)](const std::string& Word) { return Words.contains(Word); };
}

}  // namespace U_Zarnel::Testing
