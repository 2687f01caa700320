// Word lists for the word store's tests: encoded texts made from words and attributes, and a
// random list of the shape of real ones.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "zarnel/dictionary/Entry.h"

namespace StoreTests {

struct TWordWithAttributes {
  std::string Word;
  bool A = false;
  bool B = false;
  bool C = false;
};

// The encoded text of the words in the order given, one entry a line.
inline std::string EncodedText(const std::vector<TWordWithAttributes>& Words) {
  std::string text;
  std::string before;
  for (const TWordWithAttributes& word : Words) {
    text += UDict::EncodeEntry(before, word.Word, word.A, word.B, word.C);
    text += '\n';
    before = word.Word;
  }
  return text;
}

// Distinct words of 'a'..'z' in ascending order, with random attributes: short words crowd, long
// ones share long beginnings (so entries keep many letters), and every letter has some.
inline std::vector<TWordWithAttributes> RandomWords(std::size_t Count, std::uint32_t Seed) {
  std::mt19937 random(Seed);
  std::set<std::string> words;
  std::vector<std::string> made;
  while (words.size() < Count) {
    std::string word;
    if (!made.empty() && random() % 3 == 0) {
      // A word that shares a beginning with an earlier one.
      const std::string& other = made[random() % made.size()];
      word = other.substr(0, 1 + random() % other.size());
    } else {
      word = std::string(1, static_cast<char>('a' + random() % 26));
    }
    const std::size_t more = random() % 7 + (random() % 10 == 0 ? 14 : 0);
    for (std::size_t i = 0; i < more; ++i) word += static_cast<char>('a' + random() % 26);
    if (word.size() <= 40 && words.insert(word).second) made.push_back(word);
  }
  std::vector<TWordWithAttributes> result;
  for (const std::string& word : words)
    result.push_back({word, random() % 2 == 0, random() % 3 == 0, random() % 5 == 0});
  return result;
}

inline std::vector<std::string> WordsOf(const std::vector<TWordWithAttributes>& Words) {
  std::vector<std::string> words;
  for (const TWordWithAttributes& word : Words) words.push_back(word.Word);
  return words;
}

}  // namespace StoreTests
