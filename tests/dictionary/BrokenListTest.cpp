// Lists that break the ordering and entry rules, as an encoded file made elsewhere may: the store
// indexes and enumerates what is there and never leaves WordList or LetterIndex.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DicBuilder.h"
#include "zarnel/dictionary/UDict.h"

namespace {

using Words = std::vector<std::string>;

using DictionaryTests::MakeEntry;

struct BrokenCase {
  std::string Name;
  Words Entries;
  std::int32_t MaxWordLength;
  // Slots 'a' to 'e'; every later slot holds the entry count.
  std::vector<std::int32_t> FirstSlots;
  Words AllWords;  // range 'a' to 'z', lengths 0 to 255
  Words Found;
  Words NotFound;
};

void PrintTo(const BrokenCase& C, std::ostream* Os) {
  *Os << C.Name;
}

class BrokenLists : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLists, AreIndexedAndEnumeratedFromWhatIsThere) {
  const BrokenCase& c = GetParam();
  UDict::TDic dic(true);
  DictionaryTests::LoadEntries(dic, c.Entries);
  const auto count = static_cast<std::int32_t>(c.Entries.size());

  EXPECT_EQ(dic.MaxWordLength, c.MaxWordLength);
  for (std::size_t slot = 0; slot < dic.LetterIndex.size(); ++slot) {
    const std::int32_t expected = slot < c.FirstSlots.size() ? c.FirstSlots[slot] : count;
    EXPECT_EQ(dic.LetterIndex[slot], expected) << "slot " << char('a' + slot);
  }

  dic.SetRange('a', 0, 'z', 255);
  Words all;
  std::string word;
  bool a, b, cc;
  while (dic.GetNextWord(word, a, b, cc)) all.push_back(word);
  EXPECT_EQ(all, c.AllWords);

  for (const std::string& w : c.Found) EXPECT_TRUE(dic.IsValidWord(w)) << w;
  for (const std::string& w : c.NotFound) EXPECT_FALSE(dic.IsValidWord(w)) << w;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BrokenLists,
    testing::Values(
        BrokenCase{
            "EmptyEntries",
            {"", MakeEntry(0x80, "ant"), "", MakeEntry(0x80, "bee"), "", MakeEntry(0x82, "ll")},
            4,
            {1, 3},
            {"ant", "bee", "ll"},
            {"ant", "bee"},
            {"bell", "ll"}},
        // The first word takes nothing from before it; its prefix count still adds to its length.
        BrokenCase{"FirstEntryWithAPrefixCount",
                   {MakeEntry(0x83, "cat"), MakeEntry(0x80, "dog")},
                   6,
                   {0, 1, 1, 1},
                   {"cat", "dog"},
                   {"dog"},
                   {"cat"}},
        BrokenCase{"FirstEntryOfTheFlagByteAlone",
                   {MakeEntry(0x83), MakeEntry(0x80, "dog")},
                   3,
                   {0, 1, 1, 1},
                   {"dog"},
                   {"dog"},
                   {"d"}},
        // An entry that starts no letter counts as a word of the letter before it.
        BrokenCase{"PrefixZeroEntryOfOneByte",
                   {MakeEntry(0x80, "ant"), MakeEntry(0x80), MakeEntry(0x81, "pe"),
                    MakeEntry(0x80, "bee")},
                   3,
                   {0, 3},
                   {"ant", "pe", "bee"},
                   {"ant", "bee"},
                   {"pe"}},
        BrokenCase{"PrefixZeroEntriesWithNonLetters",
                   {MakeEntry(0x80, "ant"), MakeEntry(0x80, "Bee"), MakeEntry(0x80, "cat"),
                    MakeEntry(0x80, "\xE9t\xE9"), MakeEntry(0x80, "~x"), MakeEntry(0x80, "|y")},
                   3,
                   {0, 2, 2},
                   {"ant", "Bee", "cat"},
                   {"ant", "cat"},
                   {"bee", "\xE9t\xE9"}},
        // A letter met again after a later one is indexed again from there.
        BrokenCase{"LettersOutOfOrder",
                   {MakeEntry(0x80, "cow"), MakeEntry(0x80, "ant"), MakeEntry(0x80, "bee")},
                   3,
                   {0, 2, 3},
                   {"cow", "ant", "bee"},
                   {"bee"},
                   {"ant", "cow"}},
        BrokenCase{"WordsOutOfOrderWithinALetter",
                   {MakeEntry(0x80, "cat"), MakeEntry(0x82, "b"), MakeEntry(0x80, "dog")},
                   3,
                   {0, 0, 0, 2},
                   {"cat", "cab", "dog"},
                   {"cat", "dog"},
                   {"cab"}}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.Name; });

TEST(BrokenListTest, AnEnumerationNeverDeliversAnEmptyWord) {
  UDict::TDic dic(false);
  DictionaryTests::LoadEntries(dic, {MakeEntry(0x80, "a"), MakeEntry(0x85), "", MakeEntry(0x81)});
  dic.SetRange('a', 0, 'a', 255);
  std::string word;
  bool a, b, c;
  ASSERT_TRUE(dic.GetNextWord(word, a, b, c));
  EXPECT_EQ(word, "a");
  ASSERT_TRUE(dic.GetNextWord(word, a, b, c));
  EXPECT_EQ(word, "a") << "the flag byte alone repeats the word before";
  EXPECT_FALSE(dic.GetNextWord(word, a, b, c));
  EXPECT_EQ(dic.CurIndex, 4);
}

}  // namespace
