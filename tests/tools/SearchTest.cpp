// match, anagram and rack: one word a line in list order, exit 1 when none, as look does.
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

TEST_F(ToolTest, SearchOfAMissingListIsTrouble) {
  const TToolRun Run = RunZarnelDic({"match", "*", Folder / "none.dic"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_NE(Run.Err.find("none.dic"), std::string::npos) << Run.Err;
}

}  // namespace
}  // namespace ToolTests
