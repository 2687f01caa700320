// The project's own word lists: the reviewed answers in their form, and the block list against
// public profanity lists (npm packages installed under tests/words, used as test data only).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ScriptedUi.h"
#include "zarnel/platform/TextFile.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/CommonWords.h"

namespace U_Zarnel::Testing {
namespace {

std::string Capitals(std::string Word) {
  for (char& Letter : Word) Letter = static_cast<char>(Letter - 'a' + 'A');
  return Word;
}

// The lines of a list that are not comments.
std::vector<std::string> Entries(const std::string& File) {
  std::vector<std::string> Lines;
  Platform::SplitPlainTextLines(Platform::ReadWholeFile(File, {}), [&Lines](auto Line) {
    if (!Line.empty() && Line.front() != '#') Lines.emplace_back(Line);
  });
  return Lines;
}

TEST(AnswerWordsTest, SortedFourSmallLettersCommonAndNotBlocked) {
  const std::vector<std::string> Answers = Entries(ZARNEL_ANSWER_WORDS);
  ASSERT_GT(Answers.size(), 1000u);
  EXPECT_TRUE(std::is_sorted(Answers.begin(), Answers.end()));
  EXPECT_EQ(std::adjacent_find(Answers.begin(), Answers.end()), Answers.end());
  std::map<std::string, int> SizeOf;
  for (const TCommonWord& Word : BuiltInKnownWords()) SizeOf[Word.Word] = Word.Size;
  for (const std::string& Word : Answers) {
    EXPECT_TRUE(std::regex_match(Word, std::regex("[a-z]{4}"))) << Word;
    const std::string Upper = Capitals(Word);
    ASSERT_TRUE(SizeOf.contains(Upper)) << Word << " is on no scowl list of size 50 or less";
    EXPECT_LE(SizeOf[Upper], 35) << Word;
    EXPECT_FALSE(IsBlockedWord(Upper)) << Word;
  }
  EXPECT_EQ(BuiltInCommonWords().size(), Answers.size());
}

// Every four-letter word of the profanity lists that the game's word list holds is blocked, or
// kept with a reason.
TEST(BlockedWordsTest, EveryProfaneWordTheGameKnowsIsBlockedOrKeptWithAReason) {
  const std::filesystem::path Lists = ZARNEL_PROFANITY_LISTS;
  const std::vector<std::filesystem::path> Files = {
      Lists / "badwords-list" / "lib" / "array.js",
      Lists / "@2toad" / "profanity" / "dist" / "data" / "profane-words.js"};
  for (const auto& File : Files) {
    if (!std::filesystem::exists(File))
      GTEST_SKIP() << File << " is missing (scripts/install-deps.sh test)";
  }
  if (!std::filesystem::exists(ZARNEL_FULL_DIC)) GTEST_SKIP() << "Full.Dic is missing";
  Platform::TScopedScriptedUi Ui;
  UDict::TDic Dic(false);
  Dic.LoadDic(ZARNEL_FULL_DIC);
  std::map<std::string, std::string> Kept;
  for (const std::string& Line : Entries(ZARNEL_KEPT_WORDS)) {
    const std::size_t Colon = Line.find(": ");
    ASSERT_NE(Colon, std::string::npos) << Line;
    ASSERT_GT(Line.size(), Colon + 2) << Line << " gives no reason";
    Kept[Line.substr(0, Colon)] = Line.substr(Colon + 2);
  }
  const std::regex Quoted("\"([a-z]{4})\"");
  std::set<std::string> Checked;
  for (const auto& File : Files) {
    // The second list holds other languages' too, each after its name; the English one is first.
    std::string Text = Platform::ReadWholeFile(File.string(), {});
    if (const std::size_t English = Text.find("\"en\","); English != std::string::npos)
      Text = Text.substr(English, Text.find(']', English) - English);
    for (auto Match = std::sregex_iterator(Text.begin(), Text.end(), Quoted);
         Match != std::sregex_iterator(); ++Match) {
      const std::string Word = (*Match)[1];
      if (!Dic.IsValidWord(Capitals(Word)) || !Checked.insert(Word).second) continue;
      EXPECT_TRUE(IsBlockedWord(Capitals(Word)) != Kept.contains(Word))
          << Word << " is "
          << (Kept.contains(Word) ? "both blocked and kept" : "neither blocked nor kept");
    }
  }
  EXPECT_GT(Checked.size(), 30u) << "the lists were not read";
  for (const auto& [Word, Reason] : Kept)
    EXPECT_TRUE(Checked.contains(Word)) << Word << " is on no list";
}

}  // namespace
}  // namespace U_Zarnel::Testing
