// The word store's ranges against the same questions asked of a sorted vector of its words.
#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <ranges>
#include <string>
#include <vector>

#include "StoreFixtures.h"
#include "zarnel/WordStore.h"

namespace {

using Zarnel::TWordStore;

// Checks the ranges that a word store gives out against plain filters over a sorted vector of the
// same words. The fixture makes the vector and builds the store from it, so a test can put one
// question to both and compare the answers, order included. Collect copies a range into strings
// for that comparison. The later tests look at ranges and words as C++ types: how they work with
// standard algorithms, how long a word lives, and whether a range can be the source of another
// store.
std::vector<std::string> Collect(const Zarnel::TWordRange& Range) {
  return {Range.begin(), Range.end()};
}

class WordStoreRanges : public testing::Test {
 protected:
  // Must stay above Store, which is built from it: members are made in the order they are
  // declared. The fixed seed gives the same words on each run with the same library, already
  // distinct and ascending.
  const std::vector<std::string> Reference = StoreTests::WordsOf(StoreTests::RandomWords(5000, 7));
  const TWordStore Store = TWordStore::FromWords(Reference);

  // Looks at every word, so it leans on none of the store's own searching. The result is ascending
  // because Reference is, and an empty prefix gives all the words.
  std::vector<std::string> ReferenceWithPrefix(const std::string& Prefix) const {
    std::vector<std::string> found;
    for (const std::string& word : Reference)
      if (word.starts_with(Prefix)) found.push_back(word);
    return found;
  }
};

TEST_F(WordStoreRanges, AllWordsInOrder) {
  EXPECT_EQ(std::vector<std::string>(Store.begin(), Store.end()), Reference);
  EXPECT_EQ(Collect(Store.All()), Reference);
  // Counts by walking the store itself as a range, without going through All.
  EXPECT_EQ(static_cast<std::size_t>(std::ranges::distance(Store)), Reference.size());
}

TEST_F(WordStoreRanges, WithPrefixGivesTheWordsThatBeginWithIt) {
  // Edges first: the empty prefix must give every word, "zzz" lies at the very end of the order,
  // and "b'" holds a byte that no word has, so it must give nothing.
  std::vector<std::string> prefixes = {"", "a", "z", "zz", "zzz", "qz", "mzzz", "xyzzy", "b'"};
  // Every 37th word is enough: 136 of the 5000, spread from the first letters to the last.
  for (std::size_t i = 0; i < Reference.size(); i += 37) {
    const std::string& word = Reference[i];
    // Runs up to the whole word, which must be found as its own prefix.
    for (std::size_t length = 1; length <= word.size(); ++length)
      prefixes.push_back(word.substr(0, length));
    prefixes.push_back(word + "q");
  }
  for (const std::string& prefix : prefixes)
    EXPECT_EQ(Collect(Store.WithPrefix(prefix)), ReferenceWithPrefix(prefix)) << prefix;
}

// The vector holds small letters only, so it is asked with the lowered prefix.
TEST_F(WordStoreRanges, WithPrefixIgnoresAsciiCase) {
  EXPECT_EQ(Collect(Store.WithPrefix("Ab")), ReferenceWithPrefix("ab"));
  EXPECT_EQ(Collect(Store.WithPrefix("MZ")), ReferenceWithPrefix("mz"));
}

TEST_F(WordStoreRanges, WordsGivesALetterAndLengthRange) {
  struct TRange {
    char First;
    char Last;
    std::size_t MinLength;
    std::size_t MaxLength;
  };
  // Besides plain ranges, there are capitals, letters the wrong way round ('x' to 'b'), lengths
  // the wrong way round (5 to 4) and ends that are no letters. Those last three kinds must give an
  // empty range, not an error.
  for (const TRange& range : std::vector<TRange>{{'a', 'z', 0, 1000},
                                                 {'q', 'r', 4, 4},
                                                 {'A', 'c', 1, 3},
                                                 {'m', 'm', 20, 30},
                                                 {'z', 'z', 1, 1},
                                                 {'x', 'b', 1, 9},
                                                 {'a', 'z', 5, 4},
                                                 {'a', '{', 1, 9},
                                                 {'1', 'z', 1, 9}}) {
    std::vector<std::string> expected;
    // Setting bit 0x20 lowers a capital: 'A' is 0x41 and becomes 0x61, 'a'.
    const auto first = static_cast<char>(range.First | 0x20);
    // Needed because the bit does nothing to '{' or '1', which have it already. Without this check
    // 'a' to '{' would expect every word of up to nine letters, where the store must give none.
    const bool letters = std::isalpha(static_cast<unsigned char>(range.First)) &&
                         std::isalpha(static_cast<unsigned char>(range.Last));
    for (const std::string& word : Reference)
      if (letters && word.front() >= first && word.front() <= (range.Last | 0x20) &&
          word.size() >= range.MinLength && word.size() <= range.MaxLength)
        expected.push_back(word);
    EXPECT_EQ(Collect(Store.Words(range.First, range.Last, range.MinLength, range.MaxLength)),
              expected)
        << range.First << range.Last << range.MinLength << '-' << range.MaxLength;
  }
}

TEST_F(WordStoreRanges, RangesWorkWithStandardAlgorithms) {
  const Zarnel::TWordRange words = Store.WithPrefix("b");
  // Settled when the test is compiled: a range that loses this property breaks the build.
  static_assert(std::ranges::forward_range<Zarnel::TWordRange>);
  const auto expected = ReferenceWithPrefix("b");
  // Stops the test here, since front and back of an empty vector may not be called.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(static_cast<std::size_t>(std::ranges::count_if(
                words, [](const Zarnel::TWord& Word) { return Word.size() == 4; })),
            static_cast<std::size_t>(std::ranges::count_if(
                expected, [](const std::string& Word) { return Word.size() == 4; })));
  EXPECT_EQ(*std::ranges::find(words, expected.back()), expected.back());
  // A word that is not there leads to the end, not to the nearest word.
  EXPECT_EQ(std::ranges::find(words, "bzzzzzzzzzzzzzzzzzzzzz"), words.end());
  // A forward range may be walked twice, and a copy of an iterator walks on its own.
  auto it = words.begin();
  const auto copy = it;
  ++it;
  EXPECT_EQ(*copy, expected.front());
  EXPECT_EQ(*it, expected[1]);
  EXPECT_EQ(Collect(words), expected);
  // A store made without words can be asked too, and gives an empty range.
  EXPECT_TRUE(TWordStore().WithPrefix("a").empty());
}

// A word given by dereferencing is a copy of its own: it stays what it was once the iterator moves
// on, is kept as a string and compared with text of any kind.
TEST_F(WordStoreRanges, WordsOutliveTheirIteratorsStepAndCompareWithText) {
  const Zarnel::TWordRange words = Store.WithPrefix("b");
  const auto expected = ReferenceWithPrefix("b");
  // expected[1] is read below, so a shorter list has to stop the test.
  ASSERT_GT(expected.size(), 2U);
  static_assert(std::same_as<std::ranges::range_value_t<Zarnel::TWordRange>, Zarnel::TWord>);
  static_assert(std::same_as<std::ranges::range_value_t<Zarnel::TSearchRange>, Zarnel::TWord>);

  auto at = words.begin();
  const Zarnel::TWord first = *at;
  // A view of the variable first, not of the iterator, so its letters are still there after the
  // step below.
  const std::string_view firstLetters = first;
  ++at;
  EXPECT_EQ(firstLetters, expected[0]);
  EXPECT_EQ(*at, expected[1]);
  const std::vector<Zarnel::TWord> values(words.begin(), words.end());
  EXPECT_TRUE(std::ranges::equal(values, expected));

  std::vector<std::string> kept;
  // Builds each string in place from the word, while the loop over Match further down relies on
  // the implicit conversion.
  for (const auto word : words) kept.emplace_back(word);
  EXPECT_EQ(kept, expected);
  kept.clear();
  // The pattern "b*" asks for the same words as the prefix "b", so one expected list serves both
  // kinds of range.
  for (std::string word : Store.Match("b*")) kept.push_back(std::move(word));
  EXPECT_EQ(kept, expected);
  EXPECT_EQ(std::vector<std::string>(words.begin(), words.end()), expected);
  EXPECT_TRUE(std::ranges::equal(words, expected));
  EXPECT_EQ(std::ranges::max(words), expected.back());

  const std::string_view second = expected[1];
  // The second word is one step from the first, so the search has to stop exactly there.
  EXPECT_EQ(std::ranges::distance(words.begin(), std::ranges::find(words, second)), 1);
  EXPECT_EQ(*std::ranges::find(words, expected[1].c_str()), second);
  // A generic lambda takes the words as an algorithm gives them, projected or not.
  EXPECT_EQ(*std::ranges::find_if(
                words, [&](const auto& Word) { return Word.size() == expected.front().size(); }),
            expected.front());
  // A copy with letters of its own, so it can be used after the call that gave it.
  const auto word = words.front();
  EXPECT_EQ(word.View(), expected.front());
  EXPECT_LT(word, second);
  EXPECT_EQ(word[0], 'b');
}

// Words of a store's range make a store of them: each is copied before its iterator moves on.
TEST_F(WordStoreRanges, AStoreIsMadeOfTheWordsOfARange) {
  const TWordStore made = TWordStore::FromWords(Store.WithPrefix("c"));
  EXPECT_EQ(Collect(made.All()), ReferenceWithPrefix("c"));
  // A search range is a source as well as a prefix range. It is walked twice here, once by
  // FromWords and once for the expected list, and must give the same words both times.
  const Zarnel::TSearchRange matched = Store.Match("?a*");
  EXPECT_EQ(Collect(TWordStore::FromWords(matched).All()),
            std::vector<std::string>(matched.begin(), matched.end()));
}

TEST_F(WordStoreRanges, RangesAreViewsThatTellTheirFirstWord) {
  // A view is cheap to copy or move by the standard's definition, so ranges can be passed by value
  // and put into adaptors.
  static_assert(std::ranges::view<Zarnel::TWordRange>);
  const auto expected = ReferenceWithPrefix("c");
  ASSERT_FALSE(expected.empty());
  const Zarnel::TWordRange words = Store.WithPrefix("c");
  // A range used as a condition tells whether it has a word; the empty store at the end gives the
  // false side.
  EXPECT_TRUE(words);
  EXPECT_FALSE(words.empty());
  EXPECT_EQ(words.front(), expected.front());
  EXPECT_FALSE(TWordStore().WithPrefix("c"));
}

}  // namespace
