// Entries made straight from a file's buffer, against the line splitter and EncodeEntry: the list
// read by index, read one after another, and indexed in the pass that found its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "NulEndedWords.h"
#include "ReferenceReaders.h"
#include "WordEntries.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/LookupIndex.h"
#include "zarnel/platform/TextFile.h"

namespace {

using Lines = std::vector<std::string>;

// The entries by index, after checking that reading them one after another gives the same.
Lines Contents(const UDict::TWordList& List) {
  Lines contents;
  for (std::size_t i = 0; i < List.Count(); ++i) contents.emplace_back(List[i]);
  Lines read;
  for (UDict::TEntryReader reader(List, 0); reader.Position() < List.Count();)
    read.emplace_back(reader.Next());
  EXPECT_EQ(read, contents);
  return contents;
}

// Taken exactly: the list holds its entries, each ended by one LF, with no room beyond them, and
// an offset for every 32 entries.
void ExpectNoSpareRoom(const UDict::TWordList& List) {
  std::string text;
  for (std::size_t i = 0; i < List.Count(); ++i) text.append(List[i]).push_back('\n');
  EXPECT_EQ(std::string_view(List.Data(), List.TextBytes()), text);
  const std::size_t samples =
      (List.Count() + UDict::TWordList::SampleInterval - 1) / UDict::TWordList::SampleInterval;
  EXPECT_EQ(List.MemoryUsed(), text.size() + samples * sizeof(std::uint32_t));
}

UDict::TIndexedList IndexLines(std::string_view Text) {
  return UDict::IndexLines(Platform::TByteBuffer(Text));
}

Lines ReferenceLines(std::string_view Text) {
  Lines lines;
  TestSupport::SplitListLines(Text, [&lines](std::string_view Line) { lines.emplace_back(Line); });
  return lines;
}

class ListLinesTable : public testing::TestWithParam<std::string> {};

TEST_P(ListLinesTable, GivesTheLinesOfTheListSplitter) {
  const UDict::TIndexedList indexed = IndexLines(GetParam());
  EXPECT_EQ(Contents(indexed.List), ReferenceLines(GetParam()));
  EXPECT_EQ(indexed.Index.Count(), indexed.List.Count());
  ExpectNoSpareRoom(indexed.List);
}

INSTANTIATE_TEST_SUITE_P(Texts, ListLinesTable,
                         testing::Values("", "\n", "\r", "\r\n", "\n\r", "a",
                                         "\x80"
                                         "ab\r\n\x81"
                                         "c\r\n",
                                         "\x80"
                                         "ab\n\x81"
                                         "c",
                                         "one\rtwo\n\nthree\r\r\n", "exactly8\r\nexactly8",
                                         "a line longer than eight bytes\r\nand another",
                                         std::string("ab\0cd\r\nef", 9), std::string("\0ab", 3),
                                         "\r\r\n\n", "12345678\r", "1234567\r\n", "1234567\n\r"));

// Texts long enough for many sampled offsets and for lines across the scan's 64-byte blocks.
TEST(ListLinesTest, AgreesWithTheListSplitterOnRandomTexts) {
  std::mt19937 engine(71);
  static const std::string Bytes = std::string("\r\n\0\x80\x8Fxy", 7);
  for (int round = 0; round < 3000; ++round) {
    std::string text(engine() % (round % 10 == 0 ? 2000 : 60), ' ');
    for (char& c : text) {
      c = engine() % 4 == 0 ? static_cast<char>(engine()) : Bytes[engine() % 7];
      if (c == '\0' && engine() % 8 != 0) c = '\r';
    }
    const UDict::TIndexedList indexed = IndexLines(text);
    ASSERT_EQ(Contents(indexed.List), ReferenceLines(text)) << testing::PrintToString(text);
    ExpectNoSpareRoom(indexed.List);
  }
}

// Lines of every length up to beyond two of the scan's moves, each after more dropped CRs than
// the one before, or after none.
TEST(ListLinesTest, MovesLinesOfEveryLengthDownOverTheDroppedCRs) {
  for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
    std::string text;
    for (int round = 0; round < 3; ++round)
      for (std::size_t length = 0; length <= 40; ++length) {
        text += std::string(length, static_cast<char>('a' + length % 26)) + lineEnd;
        text += std::string("z") + lineEnd;
      }
    const UDict::TIndexedList indexed = IndexLines(text);
    ASSERT_EQ(Contents(indexed.List), ReferenceLines(text)) << testing::PrintToString(lineEnd);
    ExpectNoSpareRoom(indexed.List);
  }
}

// What the index of a list tells once finished.
struct TFinished {
  UDict::TLetterIndex Letters{};
  std::int32_t LongestWord = 0;
  std::array<std::size_t, 26> PerLetter{};
  std::size_t EntryBytes = 0;
  std::int64_t LongestEntry = 0;
  bool operator==(const TFinished&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const TFinished& Index) {
  return Out << testing::PrintToString(Index.Letters) << " longest " << Index.LongestWord;
}

TFinished Finished(UDict::TIndexedList& Indexed) {
  TFinished finished;
  UDict::TLookupIndex index;
  Indexed.Index.Finish(Indexed.List, finished.Letters, finished.LongestWord, index);
  finished.PerLetter = index.LetterEntries();
  finished.EntryBytes = index.EntryBytesTotal();
  finished.LongestEntry = index.LongestEntry();
  return finished;
}

// The compression step as the store had it: EncodeEntry on every word that is not a repeat.
Lines ReferenceEntries(const std::vector<std::string>& Sorted) {
  Lines entries;
  std::string previous;
  for (const std::string& word : Sorted) {
    if (!entries.empty() && word == previous) continue;
    entries.push_back(UDict::EncodeEntry(previous, word, false, false, false));
    previous = word;
  }
  return entries;
}

TEST(EncodeSortedWordsTest, AgreesWithEncodeEntryAndDropsEveryRepeat) {
  std::mt19937 engine(5);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> words(engine() % 100);
    for (std::string& word : words) {
      // Long words share more than the 15 letters an entry can keep.
      word.assign(engine() % 2 == 0 ? 1 + engine() % 4 : 14 + engine() % 6, 'a');
      for (std::size_t i = word.size() / 2; i < word.size(); ++i)
        word[i] = static_cast<char>('a' + engine() % 2);
    }
    std::sort(words.begin(), words.end());
    DictionaryTests::TNulEndedWords laidOut(words);
    UDict::TIndexedList entries =
        UDict::EncodeSortedWords(Platform::TByteBuffer(laidOut.Text), laidOut.Starts);
    ASSERT_EQ(Contents(entries.List), ReferenceEntries(words));
    ExpectNoSpareRoom(entries.List);
    const TFinished alone = Finished(entries);
    // In parts of a few words, each part's first word against the last of the part before.
    for (const std::size_t threads : {2, 7}) {
      UDict::TIndexedList shared =
          UDict::EncodeSortedWords(Platform::TByteBuffer(laidOut.Text), laidOut.Starts,
                                   {.Threads = threads, .MinTaskBytes = 1, .MinTaskWords = 3});
      ASSERT_EQ(Contents(shared.List), ReferenceEntries(words)) << threads;
      ExpectNoSpareRoom(shared.List);
      EXPECT_EQ(Finished(shared), alone) << threads;
    }
  }
}

}  // namespace
