// The word store against the game's store on the same entries: every word, every attribute and
// every answer to a lookup agree, on random lists and on lists shaped to reach the index's edges.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "StoreFixtures.h"
#include "zarnel/WordStore.h"
#include "zarnel/dictionary/UDict.h"

namespace {

using StoreTests::TWordWithAttributes;
using Zarnel::TWordStore;

UDict::TDic GameStoreOf(const std::string& EncodedText) {
  UDict::TDic dic(false);
  std::size_t from = 0;
  for (std::size_t end; (end = EncodedText.find('\n', from)) != std::string::npos; from = end + 1)
    dic.WordList.Add(std::string_view(EncodedText).substr(from, end - from));
  dic.BuildIndex();
  return dic;
}

// Words to ask both stores about: each word, in capitals, cut short, made longer, with a letter
// changed, and some that no list holds.
std::vector<std::string> Questions(const std::vector<TWordWithAttributes>& Words) {
  std::vector<std::string> asked = {"", "'", "a1", "\xe9t\xe9", "zzzzzzzz", "aaaa", "Z"};
  for (const TWordWithAttributes& word : Words) {
    std::string upper = word.Word;
    for (char& letter : upper) letter = static_cast<char>(letter - 'a' + 'A');
    std::string changed = word.Word;
    changed.back() = changed.back() == 'z' ? 'a' : static_cast<char>(changed.back() + 1);
    asked.insert(asked.end(), {word.Word, upper, word.Word.substr(0, word.Word.size() - 1),
                               word.Word + "a", word.Word + "zz", changed, word.Word + "'s"});
  }
  return asked;
}

void ExpectSameAnswers(const std::vector<TWordWithAttributes>& Words) {
  const std::string text = StoreTests::EncodedText(Words);
  UDict::TDic game = GameStoreOf(text);
  const TWordStore store = TWordStore::FromText(text);

  std::vector<std::string> enumerated;
  std::string word;
  bool a = false, b = false, c = false;
  game.SetRange('a', 1, 'z', 255);
  while (game.GetNextWord(word, a, b, c)) enumerated.push_back(word);
  EXPECT_EQ(std::vector<std::string>(store.begin(), store.end()), enumerated);
  EXPECT_EQ(store.Size(), game.WordList.Count());
  EXPECT_EQ(store.LongestLength(), static_cast<std::size_t>(game.MaxWordLength));

  for (const std::string& asked : Questions(Words)) {
    a = b = c = false;
    const bool found = game.LookupWord(asked, a, b, c);
    EXPECT_EQ(store.Contains(asked), found) << asked;
    const auto attributes = store.Find(asked);
    ASSERT_EQ(attributes.has_value(), found) << asked;
    if (found) {
      EXPECT_EQ(*attributes, (Zarnel::TWordAttributes{a, b, c})) << asked;
    }
  }
}

TEST(WordStoreModel, AgreesWithTheGamesStoreOnRandomLists) {
  // Below and above the size from which the index's beginnings have three letters.
  for (const auto& [count, seed] :
       std::vector<std::pair<std::size_t, std::uint32_t>>{{1, 1}, {40, 2}, {3000, 3}, {70000, 4}}) {
    SCOPED_TRACE(count);
    ExpectSameAnswers(StoreTests::RandomWords(count, seed));
  }
}

TEST(WordStoreModel, AgreesWithTheGamesStoreOnShapedLists) {
  std::vector<TWordWithAttributes> sharing;  // long words that share more than 15 letters
  for (char last = 'a'; last <= 'z'; ++last)
    sharing.push_back({"abcdefghijklmnopqrst" + std::string(1, last), last % 2 == 0});
  std::vector<TWordWithAttributes> crowded;  // one letter's words, crowding its ends
  for (int i = 0; i < 3000; ++i) {
    std::string word = "m";
    for (int n = i; n > 0; n /= 26) word += static_cast<char>('a' + n % 26);
    crowded.push_back({word});
  }
  std::sort(crowded.begin(), crowded.end(),
            [](const auto& A, const auto& B) { return A.Word < B.Word; });
  crowded.erase(std::unique(crowded.begin(), crowded.end(),
                            [](const auto& A, const auto& B) { return A.Word == B.Word; }),
                crowded.end());
  const std::vector<std::vector<TWordWithAttributes>> lists = {
      {},
      {{"a"}, {"z", true, true, true}},
      {{"aaaaaaaa"}, {"aaaaaaaab"}, {"aaaaaaaac"}, {"aaaaaaab"}},
      sharing,
      crowded,
  };
  for (std::size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameAnswers(lists[i]);
  }
}

}  // namespace
