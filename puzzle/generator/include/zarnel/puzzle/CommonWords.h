// The words a new puzzle may take as its solution: a list of common words, each with how common
// it is, less the words that no puzzle of ours shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace U_Zarnel {

struct TCommonWord {
  std::string Word;  // four capitals
  // How rare the word is, as the size of the smallest list of a series of growing lists that holds
  // it (10 for the most common words, 35 for the rarest of ours); 0 when the list does not say.
  int Size = 0;
};
using TCommonWords = std::vector<TCommonWord>;

// The common words of a plain-text list, one word a line, optionally followed by one space and its
// size ("able 10"): only lines of exactly four small letters a to z count, so that names ("Adam")
// and possessives ("it's") stay out, and of those neither Roman numerals ("xiii") nor words without
// a vowel ("blvd").
TCommonWords CommonWordsOfList(std::string_view Text);

// The common list built into the program: the reviewed answers of data/answer-words.txt, with
// their sizes in scowl's lists.
const TCommonWords& BuiltInCommonWords();
// The four-letter words of those lists up to size 50, with their sizes: the words a player knows.
const TCommonWords& BuiltInKnownWords();
// The name that messages give the built-in list.
inline constexpr std::string_view BuiltInCommonListName = "the built-in common list";

// Whether a word of four capitals is on the project's block list (data/blocked-words.txt): no
// puzzle has it as an answer or lets it be made.
bool IsBlockedWord(std::string_view Word);

}  // namespace U_Zarnel
