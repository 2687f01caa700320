// The radix sort of word offsets against std::sort of the same words.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "NulEndedWords.h"
#include "SharedSort.h"
#include "zarnel/dictionary/WordSort.h"

namespace {

using Words = std::vector<std::string>;

// Sorted as a load sorts them, or shared among Threads threads in tasks of MinTaskWords words or
// more, small enough for every list of the table to be shared.
Words RadixSorted(const Words& Unsorted, std::size_t Threads = 0, std::size_t MinTaskWords = 0) {
  DictionaryTests::TNulEndedWords laidOut(Unsorted);
  if (Threads == 0)
    UDict::SortWordStarts(laidOut.Starts, laidOut.Text);
  else
    UDict::SortWordStartsShared(laidOut.Starts, laidOut.Text, Threads, MinTaskWords);
  Words sorted;
  for (const std::uint32_t start : laidOut.Starts)
    sorted.emplace_back(laidOut.Text.c_str() + start);
  return sorted;
}

Words StdSorted(Words Unsorted) {
  std::sort(Unsorted.begin(), Unsorted.end());
  return Unsorted;
}

struct TWordSetShape {
  const char* Name;
  std::size_t Count;
  std::size_t MaxLength;
  // Letters drawn from 'a' up to this many, so that words share beginnings and repeat.
  unsigned Alphabet;
};

void PrintTo(const TWordSetShape& Shape, std::ostream* Out) {
  *Out << Shape.Name;
}

class WordSortShapes : public testing::TestWithParam<TWordSetShape> {};

TEST_P(WordSortShapes, OrdersAsStdSortDoes) {
  const TWordSetShape& shape = GetParam();
  std::mt19937 engine(static_cast<unsigned>(shape.Count * 31 + shape.MaxLength));
  for (int round = 0; round < 5; ++round) {
    Words words(shape.Count);
    for (std::string& word : words) {
      word.resize(1 + engine() % shape.MaxLength);
      for (char& c : word) c = static_cast<char>('a' + engine() % shape.Alphabet);
    }
    const Words sorted = StdSorted(words);
    ASSERT_EQ(RadixSorted(words), sorted);
    for (const std::size_t threads : {2, 7, 16}) {
      ASSERT_EQ(RadixSorted(words, threads, 1), sorted) << threads;
      ASSERT_EQ(RadixSorted(words, threads, 300), sorted) << threads;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WordSortShapes,
                         testing::Values(TWordSetShape{"Single", 1, 5, 26},
                                         TWordSetShape{"FewShort", 10, 3, 26},
                                         TWordSetShape{"ManyShort", 5000, 4, 26},
                                         TWordSetShape{"ManyRepeats", 5000, 3, 2},
                                         TWordSetShape{"SharedPrefixes", 5000, 40, 2},
                                         TWordSetShape{"Long", 2000, 300, 26},
                                         TWordSetShape{"LongNearlyEqual", 500, 300, 1}));

TEST(WordSortTest, EmptyListStaysEmpty) {
  EXPECT_TRUE(RadixSorted({}).empty());
}

TEST(WordSortTest, PutsAPrefixBeforeItsExtensionsAndKeepsRepeats) {
  const Words words = {"cart", "car", "care", "c", "car", "cars", "ca", "c", "b", "cat"};
  EXPECT_EQ(RadixSorted(words), StdSorted(words));
}

TEST(WordSortTest, SortsManyCopiesOfALongWord) {
  // Nesting one step per letter would run deep here.
  const std::string word(20000, 'q');
  const Words words(100, word);
  EXPECT_EQ(RadixSorted(words), words);
}

}  // namespace
