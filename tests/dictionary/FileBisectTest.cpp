// The lookup in a list's bytes where they lie against the game's lookup on the loaded list: on
// random sorted lists with every kind of line end, it answers every word as the loaded list
// does; where the bytes it reads break the entry rules it gives no answer, so that the caller
// loads the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "DicBuilder.h"
#include "zarnel/dictionary/FileBisect.h"
#include "zarnel/dictionary/UDict.h"

namespace {

using DictionaryTests::TestWord;

class Random {
 public:
  explicit Random(std::uint32_t Seed) : Engine(Seed) {}
  int Below(int Bound) { return std::uniform_int_distribution<int>(0, Bound - 1)(Engine); }
  bool Percent(int Chance) { return Below(100) < Chance; }
  std::string Letters(std::string_view Chars, int MinLength, int MaxLength) {
    std::string s(static_cast<std::size_t>(MinLength + Below(MaxLength - MinLength + 1)), ' ');
    for (char& c : s) c = Chars[static_cast<std::size_t>(Below(int(Chars.size())))];
    return s;
  }

 private:
  std::mt19937 Engine;
};

// Sorted words that share beginnings, some longer than the 15 letters an entry keeps, some
// repeated, with random attributes.
std::vector<TestWord> RandomSortedWords(Random& R, int Count) {
  const std::string first = R.Letters("abcdmxyz", 1, 4);
  const std::string stem = R.Letters("ab", 14, 20);
  std::vector<std::string> words;
  for (int i = 0; i < Count; ++i) {
    std::string word = R.Letters(first, 1, 1);
    if (R.Percent(15) && !words.empty())
      word = words[static_cast<std::size_t>(R.Below(int(words.size())))];
    else if (R.Percent(25))
      word += stem + R.Letters("ab", 0, 3);
    else
      word += R.Letters("abcde", 0, R.Percent(10) ? 20 : 5);
    words.push_back(std::move(word));
  }
  std::sort(words.begin(), words.end());
  std::vector<TestWord> result;
  for (std::string& word : words)
    result.push_back({std::move(word), R.Percent(30), R.Percent(30), R.Percent(30)});
  return result;
}

std::string Joined(const std::vector<std::string>& Entries, std::string_view LineEnd,
                   bool LastEnded) {
  std::string text;
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    text += Entries[i];
    if (i + 1 < Entries.size() || LastEnded) text += LineEnd;
  }
  return text;
}

// The words to look up: each word, its neighbours by a letter more or less, its case changed,
// and words around and outside the list.
std::vector<std::string> Candidates(const std::vector<TestWord>& Words) {
  std::vector<std::string> result = {"", "a", "zzz", "m", "x-ray", std::string(300, 'a')};
  for (const TestWord& word : Words) {
    result.push_back(word.Word);
    result.push_back(word.Word + "a");
    result.push_back(word.Word.substr(0, word.Word.size() - 1));
    std::string upper = word.Word;
    upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
    result.push_back(upper);
  }
  return result;
}

// What the game's lookup answers for Word on the entries loaded.
UDict::TBisectAnswer Loaded(UDict::TDic& Dic, const std::string& Word) {
  UDict::TBisectAnswer answer;
  answer.Found = Dic.LookupWord(Word, answer.AttrA, answer.AttrB, answer.AttrC);
  return answer;
}

void ExpectSame(const UDict::TBisectAnswer& Bisected, const UDict::TBisectAnswer& Model,
                const std::string& Word) {
  EXPECT_EQ(Bisected.Found, Model.Found) << Word;
  if (!Model.Found) return;
  EXPECT_EQ(Bisected.AttrA, Model.AttrA) << Word;
  EXPECT_EQ(Bisected.AttrB, Model.AttrB) << Word;
  EXPECT_EQ(Bisected.AttrC, Model.AttrC) << Word;
}

TEST(FileBisectTest, AnswersAsTheLoadedListOnRandomListsWithEveryLineEnd) {
  Random r(0x42495345);
  for (int list = 0; list < 60; ++list) {
    // One line, a few lines, and lists of many letters' worth of lines.
    const int count = list % 10 == 0 ? 1 : 1 + r.Below(list % 3 == 0 ? 700 : 60);
    const std::vector<TestWord> words = RandomSortedWords(r, count);
    const std::vector<std::string> entries = DictionaryTests::EncodeInOrder(words);
    UDict::TDic dic(false);
    DictionaryTests::LoadEntries(dic, entries);
    for (const std::string_view lineEnd : {"\r\n", "\n", "\r"}) {
      const std::string text = Joined(entries, lineEnd, list % 2 == 0);
      SCOPED_TRACE("list " + std::to_string(list) + ", line end " + std::to_string(lineEnd.size()) +
                   (lineEnd == "\r" ? " CR" : ""));
      for (const std::string& word : Candidates(words)) {
        const std::optional<UDict::TBisectAnswer> bisected = UDict::BisectEncodedList(text, word);
        ASSERT_TRUE(bisected.has_value()) << word;
        ExpectSame(*bisected, Loaded(dic, word), word);
      }
    }
  }
}

TEST(FileBisectTest, ANulEndsTheTextWhereverItStands) {
  std::vector<std::string> entries = DictionaryTests::EncodeInOrder(
      DictionaryTests::PlainWords({"ant", "bee", "cat", "cow", "dog", "eel", "elk", "emu"}));
  entries[3] += std::string(1, '\0');
  const std::string text = Joined(entries, "\r\n", true);
  for (const auto& [word, found] : std::vector<std::pair<std::string, bool>>{
           {"ant", true}, {"cat", true}, {"cow", true}, {"dog", false}, {"emu", false}}) {
    const std::optional<UDict::TBisectAnswer> answer = UDict::BisectEncodedList(text, word);
    ASSERT_TRUE(answer.has_value()) << word;
    EXPECT_EQ(answer->Found, found) << word;
  }
}

TEST(FileBisectTest, NoEncodedListGivesNoAnswer) {
  for (const std::string_view text : {std::string_view(""), std::string_view("cat\ndog\n"),
                                      std::string_view("\r\n\x80"
                                                       "cat\r\n")})
    EXPECT_FALSE(UDict::BisectEncodedList(text, "cat").has_value()) << text;
}

struct TBrokenCase {
  const char* Name;
  std::string Damage;  // put in place of the sought word's entry
};

// A list of many lines with the entry of one word in its middle damaged: the search, which must
// read that entry to answer, gives no answer.
TEST(FileBisectTest, AnEntryThatBreaksTheRulesWhereTheSearchReadsIsLeftToTheLoad) {
  Random r(0x4252);
  std::vector<TestWord> words = RandomSortedWords(r, 3000);
  words.erase(std::unique(words.begin(), words.end(),
                          [](const TestWord& A, const TestWord& B) { return A.Word == B.Word; }),
              words.end());
  const std::vector<std::string> sound = DictionaryTests::EncodeInOrder(words);
  const std::size_t damaged = sound.size() / 2;
  const std::string& entry = sound[damaged];
  const std::string flagless = std::string(1, static_cast<char>(entry[0] & 0x7F)) + entry.substr(1);
  for (const TBrokenCase& broken :
       {TBrokenCase{"NoMarkBit", flagless}, TBrokenCase{"Digit", entry + "7"},
        TBrokenCase{"EndOfText", entry + "\x1A"}, TBrokenCase{"EmptyLineBefore", "\r\n" + entry},
        TBrokenCase{"EmptyLineAfter", entry + "\n"}}) {
    SCOPED_TRACE(broken.Name);
    std::vector<std::string> entries = sound;
    entries[damaged] = broken.Damage;
    const std::string text = Joined(entries, "\r\n", true);
    EXPECT_FALSE(UDict::BisectEncodedList(text, words[damaged].Word).has_value());
  }
}

}  // namespace
