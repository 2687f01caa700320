// The store as a C++ programmer expects a value of the standard library to behave: a sized range,
// a moved-from store that still answers, files named by std::filesystem::path.
#include <gtest/gtest.h>

#include <filesystem>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "zarnel/WordStore.h"

namespace {

using Zarnel::TWordStore;

const std::vector<std::string> Words = {"cat", "cats", "dog"};

static_assert(std::ranges::sized_range<const TWordStore>);
static_assert(std::ranges::forward_range<const TWordStore>);

// Contains tells a word of letters from any other eight bytes at a time: either case at any place
// of words of every length finds the word, and any other byte there finds none.
TEST(WordStoreValue, ContainsJudgesEveryPlaceOfWordsOfEveryLength) {
  std::vector<std::string> words;
  for (std::size_t length = 1; length <= 20; ++length) words.emplace_back(length, 'q');
  const Zarnel::TWordStore store = Zarnel::TWordStore::FromWords(words);
  for (const std::string& word : words) {
    for (std::size_t place = 0; place < word.size(); ++place) {
      std::string capital = word;
      capital[place] = 'Q';
      EXPECT_TRUE(store.Contains(capital)) << capital;
      for (const char byte : {'p', 'r', '`', '{', '1', '\0', '\xF1'}) {
        std::string other = word;
        other[place] = byte;
        EXPECT_FALSE(store.Contains(other)) << other;
      }
    }
  }
}

TEST(WordStoreValue, IsASizedRange) {
  const TWordStore store = TWordStore::FromWords(Words);
  EXPECT_EQ(std::ranges::size(store), 3U);
  EXPECT_FALSE(std::ranges::empty(store));
  EXPECT_TRUE(std::ranges::empty(TWordStore()));
}

TEST(WordStoreValue, AMovedFromStoreIsEmptyAndAnswers) {
  TWordStore store = TWordStore::FromWords(Words);
  const TWordStore moved = std::move(store);
  TWordStore assigned;
  TWordStore source = TWordStore::FromWords(Words);
  assigned = std::move(source);
  for (const TWordStore* left : {&store, &source}) {
    EXPECT_EQ(left->Size(), 0U);
    EXPECT_FALSE(left->Contains("cat"));
    EXPECT_EQ(left->LongestLength(), 0U);
    EXPECT_TRUE(left->WithPrefix("c").empty());
    EXPECT_TRUE(left->Match("*").empty());
    EXPECT_EQ(left->begin(), left->end());
  }
  EXPECT_EQ(moved.Size(), 3U);
  EXPECT_EQ(assigned.Size(), 3U);
  EXPECT_TRUE(assigned.Contains("dog"));
  store = moved;
  EXPECT_TRUE(store.Contains("cats"));
}

TEST(WordStoreValue, FilesAreNamedByPathsAsByStrings) {
  const PlatformTests::TTempFolder folder;
  const std::filesystem::path encoded = folder.Path() / "words.dic";
  const std::filesystem::path plain = folder.Path() / "words.txt";
  const TWordStore store = TWordStore::FromWords(Words);
  store.Save(encoded);
  store.Save(plain.c_str());
  store.Save(folder.Path() / "other", TWordStore::TForm::PlainText);
  for (const TWordStore& loaded : {TWordStore::Load(encoded), TWordStore::Load(plain.c_str()),
                                   TWordStore::Load(folder.Path() / "other")}) {
    EXPECT_EQ(std::vector<std::string>(loaded.begin(), loaded.end()), Words);
  }
  EXPECT_TRUE(TWordStore::Load(encoded).Find("cat"));
}

}  // namespace
