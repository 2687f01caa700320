/*
 * Checks a list that packs its strings into one text, each ended by one LF, and reads them back by
 * index. Lists are filled with Add or taken whole from a text through IndexLines, and Contents
 * copies them out as plain strings to compare. Byte counts and offsets follow from that layout, so
 * the tests work them out from the lengths of the strings.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "IndexBuilder.h"
#include "zarnel/dictionary/WordList.h"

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
  // The strings hold 4 + 0 + 5 + 4 + 2 = 15 bytes, the NUL included, and each adds its LF: 20 in
  // all.
  EXPECT_EQ(list.TextBytes(), 15u + added.size());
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

TEST(WordListTest, RefusesEntriesThatHoldALineBreak) {
  TWordList list;
  list.Add("a");
  for (const char* item : {"b\rc", "\n", "d\r\n"})
    EXPECT_THROW(list.Add(item), std::invalid_argument) << item;
  // A refused string leaves nothing behind, not even the part before its break.
  EXPECT_EQ(Contents(list), std::vector<std::string>{"a"});
}

// Entries found from every sampled offset, at and around the samples, as added and read back.
TEST(WordListTest, FindsEveryEntryFromItsSampledOffset) {
  TWordList list;
  std::vector<std::string> added;
  for (int i = 0; i < 200; ++i) {
    // Uneven lengths, some of them 0, so that no offset is a multiple of the index: entries 0, 1
    // and 2 start at 0, 1 and 3.
    added.push_back(i % 7 == 0 ? "" : std::string(static_cast<std::size_t>(i % 23), 'a' + i % 26));
    list.Add(added.back());
  }
  EXPECT_EQ(Contents(list), added);
  std::size_t offset = 0;
  for (std::size_t i = 0; i < added.size(); ++i) {
    EXPECT_EQ(list.OffsetOf(i), offset) << i;
    offset += added[i].size() + 1;
  }
  // The index one past the last entry is allowed and gives the end of the text.
  EXPECT_EQ(list.OffsetOf(added.size()), list.TextBytes());
}

TWordList ListOfText(std::string_view Text) {
  return UDict::IndexLines(Platform::TByteBuffer(Text)).List;
}

// A text taken over keeps its lines in its own buffer, each ended by one LF, and gives back the
// room of the dropped CRs; a last line with no break is ended with LF.
TEST(WordListTest, TakesATextOverAsItsLines) {
  const TWordList list = ListOfText("\x80one\r\n\x81two\r\rlast");
  EXPECT_EQ(Contents(list), (std::vector<std::string>{"\x80one", "\x81two", "", "last"}));
  EXPECT_EQ(std::string_view(list.Data(), list.TextBytes()), "\x80one\n\x81two\n\nlast\n");
  // Four entries need one sampled offset: 16 bytes of text and 4 for the offset.
  EXPECT_EQ(list.MemoryUsed(), list.TextBytes() + sizeof(std::uint32_t));
  TWordList more = ListOfText("cr\r");
  more.Add("");
  EXPECT_EQ(Contents(more), (std::vector<std::string>{"cr", ""}));
}

TEST(WordListTest, FittedMemoryIsTextPlusFourBytesEveryThirtyTwoEntries) {
  TWordList list;
  for (int i = 0; i < 1037; ++i) list.Add("1234567");
  list.ShrinkToFit();
  // 1037 entries take (1037 + 31) / 32 = 33 offsets, the last for the 13 entries after 1024, so
  // 132 bytes beside the text.
  EXPECT_EQ(list.MemoryUsed(), list.TextBytes() + 4 * ((list.Count() + 31) / 32));
  EXPECT_EQ(list.TextBytes(), 8u * 1037);
}

TEST(WordListTest, EveryChangeGivesANewStamp) {
  TWordList list;
  const std::uint64_t first = list.Stamp();
  list.Add("a");
  const std::uint64_t added = list.Stamp();
  EXPECT_NE(added, first);
  list.Clear();
  EXPECT_NE(list.Stamp(), added);
  // Two lists of equal text still differ in stamp, so a stamp cannot be used to compare contents.
  EXPECT_NE(ListOfText("a").Stamp(), ListOfText("a").Stamp());
}

}  // namespace
