/*
 * Joins the store's answer with the one exception, which is case-sensitive.
 */
#include "zarnel/puzzle/WordCheck.h"

namespace U_Zarnel {

bool IsAcceptedWord(const TWordCheck& IsValidWord, const std::string& Word) {
  return IsValidWord(Word) || Word == "DORK";
}

}  // namespace U_Zarnel
