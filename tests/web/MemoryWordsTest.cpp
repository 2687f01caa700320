// The word list taken from bytes in memory answers as the same list loaded from its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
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

// Words of four capitals, as the game asks them, answer as the file does, asked in either order.
TEST_F(MemoryWordsTest, AnswersWordsOfFourCapitalsAsTheFileWhenAskedAgain) {
  std::vector<std::pair<std::string, bool>> Cases;
  for (auto [Word, Unused] : FourLetterCases()) {
    for (char& Letter : Word) {
      if (Letter >= 'a' && Letter <= 'z') Letter = static_cast<char>(Letter - 'a' + 'A');
    }
    Cases.emplace_back(Word, FileDic.IsValidWord(Word));
  }
  const U_Zarnel::TWordCheck Check = WordCheckFromBytes(Bytes);
  int Differences = 0;
  for (const auto& [Word, InFile] : Cases) Differences += Check(Word) != InFile;
  for (auto Case = Cases.rbegin(); Case != Cases.rend(); ++Case) {
    Differences += Check(Case->first) != Case->second;
  }
  EXPECT_EQ(Differences, 0);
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

// Small lists whose lines break the usual shape: the file's loader and the bytes' agree on each.
TEST_F(MemoryWordsTest, AnswersAsTheFileForListsOfOddLines) {
  PlatformTests::TTempFolder Folder;
  // The entries as the encoded form writes them: a plain list loaded and saved.
  PlatformTests::WriteBytes(Folder / "words.txt", "cat\ncats\ndog\ndogs\neel\n");
  UDict::TDic Made(false);
  Made.LoadDic(Folder / "words.txt");
  ASSERT_TRUE(Made.SaveDic(Folder / "made.dic"));
  const std::string Saved = Platform::ReadWholeFile(Folder / "made.dic", {});
  const std::vector<std::string> Variants = {
      Saved,
      Saved.substr(0, Saved.size() - 2),  // no line end after the last entry
      Replaced(Saved, "\r\n", "\n\n"),    // an empty line after every entry
      Replaced(Saved, "\r\n", "\r\r\n"),  // a lone CR before every line end
      Saved + "\r\n\r\n",                 // empty lines at the end
  };
  for (std::size_t Variant = 0; Variant < Variants.size(); ++Variant) {
    PlatformTests::WriteBytes(Folder / "variant.dic", Variants[Variant]);
    UDict::TDic FromFile(false);
    FromFile.LoadDic(Folder / "variant.dic");
    const U_Zarnel::TWordCheck Check = WordCheckFromBytes(Variants[Variant]);
    for (const char* Word : {"cat", "cats", "dog", "dogs", "eel", "ca", "do", "eels", "a"}) {
      EXPECT_EQ(Check(Word), FromFile.IsValidWord(Word)) << "variant " << Variant << ": " << Word;
    }
  }
}

TEST_F(MemoryWordsTest, RefusesBytesThatAreNoEncodedList) {
  for (const std::string& Text :
       {std::string(), std::string("cat\ndog\n"), std::string("\n\x80")}) {
    EXPECT_THROW(WordCheckFromBytes(Text), EWordListBytesError) << Text;
  }
}

}  // namespace
}  // namespace ZarnelWeb
