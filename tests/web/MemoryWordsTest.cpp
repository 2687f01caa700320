// The word list taken from bytes in memory answers as the same list loaded from its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ScriptedUi.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/web/MemoryWords.h"

namespace ZarnelWeb {
namespace {

std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
  std::string Result;
  for (std::size_t At = 0;;) {
    const std::size_t Found = Text.find(From, At);
    Result += Text.substr(At, Found - At);
    if (Found == std::string::npos) return Result;
    Result += To;
    At = Found + From.size();
  }
}

class MemoryWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileDic.LoadDic(ZARNEL_FULL_DIC);
    ASSERT_TRUE(FileDic.Loaded);
    Bytes = Platform::ReadWholeFile(ZARNEL_FULL_DIC, {});
    ASSERT_NE(Bytes.find("\r\n"), std::string::npos) << "the file's lines end with CR LF";
  }

  // Every four-letter word of the file, and each with its last letter moved on, which is mostly
  // no word: the answers of the file's store for both.
  std::vector<std::pair<std::string, bool>> FourLetterCases() {
    std::vector<std::pair<std::string, bool>> Cases;
    std::string Word;
    bool A, B, C;
    FileDic.SetRange('a', 4, 'z', 4);
    std::vector<std::string> Words;
    while (FileDic.GetNextWord(Word, A, B, C)) Words.push_back(Word);
    for (std::string& Found : Words) {
      std::string Near = Found;
      Near[3] = Near[3] == 'z' ? 'a' : static_cast<char>(Near[3] + 1);
      Cases.emplace_back(Found, true);
      Cases.emplace_back(Near, FileDic.IsValidWord(Near));
    }
    return Cases;
  }

  Platform::TScopedScriptedUi Ui;
  UDict::TDic FileDic{false};
  std::string Bytes;
};

TEST_F(MemoryWordsTest, AnswersAsTheFileLoadedForEveryFourLetterWordWhateverTheLineEnds) {
  const std::vector<std::pair<std::string, bool>> Cases = FourLetterCases();
  ASSERT_GT(Cases.size(), 5000u);
  for (const std::string LineEnd : {"\r\n", "\n", "\r"}) {
    const U_Zarnel::TWordCheck Check = WordCheckFromBytes(Replaced(Bytes, "\r\n", LineEnd));
    int Differences = 0;
    for (const auto& [Word, InFile] : Cases) Differences += Check(Word) != InFile;
    EXPECT_EQ(Differences, 0) << "line end " << static_cast<int>(LineEnd.back());
  }
}

TEST_F(MemoryWordsTest, AnswersAsTheFileForCaseLengthAndOddWords) {
  const U_Zarnel::TWordCheck Check = WordCheckFromBytes(Bytes);
  for (const char* Word : {"AHEM", "ahem", "Zebra", "zebra", "a", "", "DORK", "DORX", "it's",
                           "aardvark", "zyzzyva", "abcdefghijklmnopqrstuvwxyzabcdefghijkl"}) {
    EXPECT_EQ(Check(Word), FileDic.IsValidWord(Word)) << Word;
  }
  EXPECT_TRUE(Check("AHEM"));
  EXPECT_FALSE(Check("AHEX"));
}

TEST_F(MemoryWordsTest, RefusesBytesThatAreNoEncodedList) {
  for (const std::string& Text :
       {std::string(), std::string("cat\ndog\n"), std::string("\n\x80")}) {
    EXPECT_THROW(WordCheckFromBytes(Text), EWordListBytesError) << Text;
  }
}

}  // namespace
}  // namespace ZarnelWeb
