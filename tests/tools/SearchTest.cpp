// match, anagram and rack: one word a line in list order, exit 1 when none, as look does.
#include <algorithm>
#include <utility>

#include "ToolFixture.h"

namespace ToolTests {
namespace {

struct TSearchCase {
  std::string Name;
  std::vector<std::string> Args;  // DIC stands for the list
  int Status;
  std::string Out;
};

void PrintTo(const TSearchCase& Case, std::ostream* Out) {
  for (const std::string& Arg : Case.Args) *Out << ' ' << Arg;
}

class ZarnelDicSearch : public ToolTest, public testing::WithParamInterface<TSearchCase> {};

TEST_P(ZarnelDicSearch, PrintsTheWordsFound) {
  const std::string Dic =
      WriteFile("words.txt", "stare Tears rates aster area arena cat act station nation\n");
  const TToolRun Run = RunZarnelDic(Substituted(GetParam().Args, {{"DIC", Dic}}));
  EXPECT_EQ(Run.Status, GetParam().Status) << Run.Err;
  EXPECT_EQ(Run.Out, GetParam().Out);
  EXPECT_EQ(Run.Err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ZarnelDicSearch,
    testing::Values(
        TSearchCase{"MatchOneLetters", {"match", "a?e?", "DIC"}, 0, "area\n"},
        TSearchCase{"MatchARun", {"match", "*TION", "DIC"}, 0, "nation\nstation\n"},
        TSearchCase{"MatchAClass", {"match", "[ac]?[^e]", "DIC"}, 0, "act\ncat\n"},
        TSearchCase{"MatchNone", {"match", "x*", "DIC"}, 1, ""},
        TSearchCase{"Anagram", {"anagram", "Stare", "DIC"}, 0, "aster\nrates\nstare\ntears\n"},
        TSearchCase{"AnagramWithABlank", {"anagram", "t?c", "DIC"}, 0, "act\ncat\n"},
        TSearchCase{"AnagramNone", {"anagram", "stares", "DIC"}, 1, ""},
        TSearchCase{"Rack", {"rack", "tcaz", "DIC"}, 0, "act\ncat\n"},
        TSearchCase{"RackWithBlanksAndMin", {"rack", "nati??", "--min", "6", "DIC"}, 0, "nation\n"},
        TSearchCase{"RackMinAfterTheList", {"rack", "aer?", "DIC", "--min=4"}, 0, "area\n"},
        TSearchCase{"RackNone", {"rack", "qqq", "DIC"}, 1, ""}),
    [](const testing::TestParamInfo<TSearchCase>& Case) { return Case.param.Name; });

TEST_F(ToolTest, SearchesRefuseBadPatternsAndLettersAsUsage) {
  const std::string Dic = WriteFile("words.txt", "cat\n");
  ExpectUsageError(RunZarnelDic({"match", "c[at", Dic}),
                   "Bad pattern \"c[at\": the [ at position 2 is not closed");
  ExpectUsageError(RunZarnelDic({"anagram", "ca1", Dic}), "Bad letters \"ca1\": position 3");
  ExpectUsageError(RunZarnelDic({"rack", "cat", "--min", "x", Dic}),
                   "--min wants a length from 0 to 255, not 'x'");
  ExpectUsageError(RunZarnelDic({"match"}), "missing operand: match PATTERN [DIC]");
  ExpectUsageError(RunZarnelDic({"anagram", "a", Dic, "more"}), "unexpected operand 'more'");
}

// The encoded list of Words (ascending), each line ended by LineEnd.
std::string EncodedList(const std::vector<std::string>& Words, const std::string& LineEnd) {
  std::string text;
  std::string before;
  for (const std::string& word : Words) {
    std::size_t kept = 0;
    while (kept < 15 && kept < before.size() && kept < word.size() && before[kept] == word[kept])
      ++kept;
    text += static_cast<char>(0x80 | kept) + word.substr(kept) + LineEnd;
    before = word;
  }
  return text;
}

const std::vector<std::string> LetteredWords = {
    "aa",   "aardvark", "abate", "abed",   "area", "aria",  "bake",  "bakery", "cat",
    "mace", "mate",     "mated", "matter", "mite", "mote",  "sear",  "sire",   "soar",
    "sour", "star",     "stare", "stir",   "zany", "zebra", "zebras"};

// Each pattern finds in the encoded LetteredWords, written to Folder with each line end and its
// last line ended or not, what it finds in the plain list loaded whole, and says nothing else.
void ExpectMatchesAsInThePlainList(const PlatformTests::TTempFolder& Folder,
                                   const std::vector<std::string>& Patterns) {
  std::string plainText;
  for (const std::string& word : LetteredWords) plainText += word + "\n";
  const std::string plain = Folder / "words.txt";
  PlatformTests::WriteBytes(plain, plainText);
  const std::string dic = Folder / "words.dic";
  for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
    for (const bool lastEnded : {true, false}) {
      std::string text = EncodedList(LetteredWords, lineEnd);
      if (!lastEnded) text.resize(text.size() - lineEnd.size());
      PlatformTests::WriteBytes(dic, text);
      for (const std::string& pattern : Patterns) {
        const TToolRun whole = RunZarnelDic({"match", pattern, plain});
        const TToolRun read = RunZarnelDic({"match", pattern, dic});
        EXPECT_EQ(read.Status, whole.Status) << pattern;
        EXPECT_EQ(read.Out, whole.Out) << pattern << " with line ends " << lineEnd.size()
                                       << (lastEnded ? "" : ", the last line unended");
        EXPECT_EQ(read.Err, "") << pattern;
      }
    }
  }
}

// A pattern that begins with a letter reads only that letter's entries of an encoded list: it
// finds what the whole list loaded finds, whatever the line ends, at either end of the alphabet
// and for a letter with no words.
TEST_F(ToolTest, MatchOfAPatternThatBeginsWithALetterFindsWhatTheWholeListFinds) {
  ExpectMatchesAsInThePlainList(
      Folder, {"a*", "A?e?", "m?t*", "s??r*", "z*", "zebras", "b*y", "q*", "c", "y*", "[m]*"});
}

// An entry that breaks the rules among the letter's entries is told as the whole load tells it;
// one among another letter's is not read, as a lookup does not read it.
TEST_F(ToolTest, MatchOfALetterTellsTheFaultsOfThatLettersEntriesAlone) {
  std::vector<std::string> words = LetteredWords;
  *std::ranges::find(words, "mated") = "mat3d";
  const std::string dic = WriteFile("broken.dic", EncodedList(words, "\r\n"));
  const TToolRun whole = RunZarnelDic({"match", "*", dic});
  const TToolRun part = RunZarnelDic({"match", "m*", dic});
  EXPECT_EQ(whole.Status, 2);
  EXPECT_EQ(part.Status, 2);
  EXPECT_EQ(part.Err, whole.Err);
  const TToolRun other = RunZarnelDic({"match", "s??r", dic});
  EXPECT_EQ(other.Status, 0) << other.Err;
  EXPECT_EQ(other.Out, "sear\nsoar\nsour\nstar\nstir\n");
}

// Any other pattern reads the whole encoded list once where it lies, with no store made: it finds
// what the whole list loaded finds, in the same order, whatever the line ends.
TEST_F(ToolTest, MatchOfAPatternWithoutALeadingLetterFindsWhatTheWholeListFinds) {
  ExpectMatchesAsInThePlainList(
      Folder, {"*", "*e", "?a*", "*r?", "[ms]*e", "????", "*A*E", "[^a]?", "*ebra", "*q"});
}

// A fault anywhere in the list, in an early letter's entries or a late one's, refuses the list as
// the whole load does (an anagram loads it whole), with no word written; so does a bad pattern on
// a broken list, whose fault is told first, as before.
TEST_F(ToolTest, MatchOfAPatternWithoutALeadingLetterRefusesAListWithAFaultAnywhere) {
  const std::vector<std::pair<std::string, std::string>> faults = {{"abate", "ab4te"},
                                                                   {"abate", "abz"},
                                                                   {"zebra",
                                                                    "zeb\x01"
                                                                    "a"},
                                                                   {"zany", "zz"}};
  for (const auto& [word, broken] : faults) {
    std::vector<std::string> words = LetteredWords;
    *std::ranges::find(words, word) = broken;
    const std::string dic = WriteFile("broken.dic", EncodedList(words, "\r\n"));
    const TToolRun whole = RunZarnelDic({"anagram", "a", dic});
    ASSERT_EQ(whole.Status, 2) << broken;
    for (const std::string pattern : {"*", "*e", "?a*", "[^a]*"}) {
      const TToolRun read = RunZarnelDic({"match", pattern, dic});
      EXPECT_EQ(read.Status, 2) << broken << ' ' << pattern;
      EXPECT_EQ(read.Out, "") << broken << ' ' << pattern;
      EXPECT_EQ(read.Err, whole.Err) << broken << ' ' << pattern;
    }
    EXPECT_EQ(RunZarnelDic({"match", "*[", dic}).Err, whole.Err) << broken;
  }
}

TEST_F(ToolTest, SearchOfAMissingListIsTrouble) {
  const TToolRun Run = RunZarnelDic({"match", "*", Folder / "none.dic"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_NE(Run.Err.find("none.dic"), std::string::npos) << Run.Err;
}

}  // namespace
}  // namespace ToolTests
