// Files beyond what a word list usually holds: a line of megabytes, no line end at all, nothing
// but NULs, very long words, a few megabytes of words. Each loads (none of them is an error),
// the sanitizers of the test build watch every read, and the store's memory stays within a small
// multiple of the file's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "DicFilesFixture.h"
#include "zarnel/dictionary/FileForm.h"

namespace DictionaryTests {
namespace {

using UDict::TDic;

class DicHardFilesTest : public DicFilesTest {
 protected:
  // Loads Bytes as a file; the store's memory, its lookup checkpoints included, is checked
  // against the file's size. The checkpoints are built by each letter's first lookup.
  void Load(TDic& Dic, const std::string& Bytes) {
    LoadFresh(Dic, MakeList("list", Bytes));
    for (char letter = 'a'; letter <= 'z'; ++letter) Dic.IsValidWord(std::string(1, letter));
    const std::size_t memory = Dic.WordList.MemoryUsed() + Dic.LookupIndex.MemoryUsed();
    // Two bytes a line give one entry of 4 bytes' end offset, so encoded files may need 5 bytes
    // a byte; natural lists need less than 2.
    EXPECT_LE(memory, 5 * Bytes.size() + 64) << "for a file of " << Bytes.size() << " bytes";
  }
};

std::string RandomWords(std::mt19937& Engine, std::size_t Bytes, std::size_t MaxLength) {
  std::string text;
  while (text.size() < Bytes) {
    const std::size_t length = 1 + Engine() % MaxLength;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + Engine() % 26);
    text += Engine() % 4 == 0 ? " " : "\r\n";
  }
  return text;
}

TEST_F(DicHardFilesTest, ALineOfTenMegabytesIsOneLongWord) {
  const std::string word(10 << 20, 'q');
  TDic dic(false);
  Load(dic, "Aa\r\n" + word + "\r\nZz");
  ASSERT_EQ(dic.WordList.Count(), 3u);
  EXPECT_EQ(dic.WordList[1], "\x80" + word);
  EXPECT_EQ(dic.MaxWordLength, 10 << 20);
  EXPECT_TRUE(dic.IsValidWord("zz"));
  EXPECT_FALSE(dic.IsValidWord("qqq"));
}

TEST_F(DicHardFilesTest, ALineOfTenMegabytesOfWordsLoadsTheirWords) {
  std::mt19937 engine(10);
  std::string line = RandomWords(engine, 10 << 20, 12);
  std::erase(line, '\n');  // the CRs left are dropped and join words
  TDic dic(false);
  Load(dic, line);
  EXPECT_GT(dic.WordList.Count(), 100'000u);
  EXPECT_FALSE(dic.IndexDirty);
}

TEST_F(DicHardFilesTest, AnEncodedLineOfTenMegabytesIsOneEntry) {
  const std::string entry = std::string(1, '\x80').append(10 << 20, 'b');
  TDic dic(false);
  Load(dic, entry + "\r\n\x81" + "c");
  ASSERT_EQ(dic.WordList.Count(), 2u);
  EXPECT_EQ(dic.WordList[0], entry);
  EXPECT_EQ(dic.MaxWordLength, 10 << 20);
}

TEST_F(DicHardFilesTest, FilesWithoutAnyLineEnd) {
  TDic plain(false);
  Load(plain, "cat dog, emu");
  EXPECT_EQ(AllWords(plain), (std::vector<std::string>{"cat", "dog", "emu"}));
  TDic encoded(false);
  Load(encoded,
       "\x80"
       "cat");
  EXPECT_EQ(EntriesOf(encoded), std::vector<std::string>{"\x80"
                                                         "cat"});
}

TEST_F(DicHardFilesTest, AFileOfNulBytesHoldsNoWord) {
  TDic dic(false);
  Load(dic, std::string(1 << 20, '\0'));
  EXPECT_EQ(dic.WordList.Count(), 0u);
  EXPECT_FALSE(dic.IsValidWord("a"));
  // In the encoded form a NUL ends the text.
  TDic encoded(false);
  Load(encoded,
       "\x80"
       "ant\r\n" +
           std::string(1 << 20, '\0') +
           "\x80"
           "bee\r\n");
  EXPECT_EQ(EntriesOf(encoded), std::vector<std::string>{"\x80"
                                                         "ant"});
}

TEST_F(DicHardFilesTest, AFileOfLineBreaksOnlyIsProportional) {
  TDic plain(false);
  Load(plain, std::string(1 << 20, '\n'));
  EXPECT_EQ(plain.WordList.Count(), 0u);
  TDic encoded(false);
  Load(encoded,
       "\x80"
       "a" +
           std::string(1 << 20, '\n'));
  EXPECT_EQ(encoded.WordList.Count(), 1u << 20);
}

TEST_F(DicHardFilesTest, WordsOfThreeHundredLettersLoadAndSaveWhole) {
  std::mt19937 engine(300);
  std::vector<std::string> words;
  std::string text;
  for (int i = 0; i < 200; ++i) {
    std::string word(300, 'a');
    // They share long beginnings, longer than the 15 letters an entry can keep.
    for (std::size_t j = 250; j < word.size(); ++j) word[j] = static_cast<char>('a' + engine() % 3);
    text += word + (i % 3 == 0 ? "\n" + word : "") + "\r\n";
    words.push_back(word);
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  TDic dic(false);
  Load(dic, text);
  EXPECT_EQ(dic.WordList.Count(), words.size());
  EXPECT_EQ(dic.MaxWordLength, 300);
  ASSERT_TRUE(dic.SaveDic(Lists / "long.txt"));
  std::string saved;
  for (const std::string& word : words) saved += word + "\r\n";
  EXPECT_EQ(ReadBytes(Lists / "long.txt"), saved);
}

TEST_F(DicHardFilesTest, AFewMegabytesOfWordsTakeMemoryInProportion) {
  std::mt19937 engine(4);
  for (const std::size_t maxLength : {3u, 8u, 20u}) {
    const std::string text = RandomWords(engine, 3 << 20, maxLength);
    TDic plain(false);
    Load(plain, text);
    const std::string saved = Lists / ("list" + std::to_string(maxLength) + ".dic");
    ASSERT_TRUE(plain.SaveDic(saved));
    TDic encoded(false);
    LoadFresh(encoded, saved);
    EXPECT_EQ(EntriesOf(encoded), EntriesOf(plain));
    // The encoded file's own lines: an entry and its CR LF for 4 bytes of end offset.
    const std::size_t fileBytes = ReadBytes(saved).size();
    EXPECT_LE(encoded.WordList.MemoryUsed(), 3 * fileBytes) << maxLength;
  }
}

TEST_F(DicHardFilesTest, TheFormIsToldByTheFirstByteOfTheFirstLineHoweverLate) {
  const std::string carriageReturns(10000, '\r');
  struct TFormCase {
    std::string Bytes;
    bool Encoded;
  };
  for (const TFormCase& form : {TFormCase{"\r\r\x80"
                                          "a",
                                          true},
                                {"\r\n\x80"
                                 "a",
                                 false},
                                {carriageReturns + "\x80"
                                                   "a",
                                 true},
                                {carriageReturns, false},
                                {"\r\x1A\x80"
                                 "a",
                                 false},
                                {std::string(1 << 20, 'a'), false}}) {
    EXPECT_EQ(UDict::IsEncodedDicText(form.Bytes), form.Encoded)
        << testing::PrintToString(form.Bytes.substr(0, 20));
  }
}

}  // namespace
}  // namespace DictionaryTests
