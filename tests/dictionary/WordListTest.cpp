#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/WordList.h"

namespace {

using UDict::TWordList;

std::vector<std::string> Contents(const TWordList& List) {
  std::vector<std::string> contents;
  for (std::size_t i = 0; i < List.Count(); ++i) contents.emplace_back(List[i]);
  return contents;
}

TEST(WordListTest, KeepsStringsInTheOrderAddedWithRepeatsAndEmptyStrings) {
  TWordList list;
  const std::vector<std::string> added = {"pear", "", "apple", "pear", std::string("\0x", 2)};
  for (const std::string& s : added) list.Add(s);
  EXPECT_EQ(list.Count(), added.size());
  EXPECT_EQ(Contents(list), added);
  EXPECT_EQ(list.TextBytes(), 15u);
}

TEST(WordListTest, ClearEmptiesTheListAndGivesBackItsMemory) {
  TWordList list;
  for (int i = 0; i < 1000; ++i) list.Add("some longer string");
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.TextBytes(), 0u);
  EXPECT_LT(list.MemoryUsed(), 64u);
  list.Add("again");
  EXPECT_EQ(Contents(list), std::vector<std::string>{"again"});
}

TEST(WordListTest, SortsByteWiseWithBytesAsUnsignedValues) {
  TWordList list;
  for (const char* s : {"b", "\xE9t\xE9", "ab", "a", "", "B", "abc", "ab", "\x7F"}) list.Add(s);
  list.Sort();
  EXPECT_EQ(Contents(list),
            (std::vector<std::string>{"", "B", "a", "ab", "ab", "abc", "b", "\x7F", "\xE9t\xE9"}));
}

TEST(WordListTest, ReservedAndFittedMemoryIsTextPlusFourBytesAString) {
  TWordList list;
  list.Reserve(1000, 8000);
  const std::size_t reserved = list.MemoryUsed();
  for (int i = 0; i < 1000; ++i) list.Add("12345678");
  EXPECT_EQ(list.MemoryUsed(), reserved);

  for (int i = 0; i < 37; ++i) list.Add("x");
  list.ShrinkToFit();
  EXPECT_EQ(list.MemoryUsed(), list.TextBytes() + 4 * list.Count());
}

}  // namespace
