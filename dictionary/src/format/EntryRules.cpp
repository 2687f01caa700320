/*
 * Records a refused entry apart from the first one out of order, and reports the refusal first
 * wherever it lies.
 */
#include "EntryRules.h"

namespace UDict {

void TEntryRules::Refuse(std::size_t Index, const char* What) {
  RefusedEntry = Index;
  Refused = What;
}

std::optional<TBrokenRule> TEntryRules::FirstBroken() const {
  if (Refused != nullptr) return TBrokenRule{RefusedEntry, Refused};
  if (FirstBelow) return TBrokenRule{*FirstBelow, "its word is below the word before"};
  return std::nullopt;
}

}  // namespace UDict
