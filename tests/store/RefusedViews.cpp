// The forms that would keep a view of a word past the iterator holding its letters. Built with
// REFUSED_FORM set to one of them, this file must not compile; with 0, it must.
#include <string_view>
#include <vector>

#include "zarnel/WordStore.h"

int main() {
  const auto store = Zarnel::TWordStore::FromText("cat cot dog");
  const Zarnel::TWordRange words = store.All();
  // What stays allowed: a word that is a variable lends its letters while it lives.
  for (const auto word : words) [[maybe_unused]] const std::string_view letters = word;
#if REFUSED_FORM == 1
  [[maybe_unused]] const std::vector<std::string_view> views(words.begin(), words.end());
#elif REFUSED_FORM == 2
  for ([[maybe_unused]] const std::string_view word : store.Match("c?t")) {
  }
#elif REFUSED_FORM == 3
  [[maybe_unused]] const std::string_view first = *store.begin();
#elif REFUSED_FORM == 4
  [[maybe_unused]] const std::string_view front = store.WithPrefix("d").front();
#elif REFUSED_FORM == 5
  [[maybe_unused]] const std::string_view anagram = (*store.Anagrams("god").begin()).View();
#endif
}
