// list: the words of a range of first letters and lengths.
#include "ToolFixture.h"

namespace ToolTests {
namespace {

// One command line and its whole expected output. Name becomes the last part of the test's name,
// so it has to be unique and made of characters GoogleTest accepts there.
struct TListCase {
  std::string Name;
  std::vector<std::string> Options;
  std::string Words;
};

// GoogleTest finds this by argument type, so it stays in the namespace of TListCase; it shows the
// options when a case fails.
void PrintTo(const TListCase& Case, std::ostream* Out) {
  for (const std::string& Option : Case.Options) *Out << ' ' << Option;
}

class ZarnelDicList : public ToolTest, public testing::WithParamInterface<TListCase> {};

TEST_P(ZarnelDicList, GivesTheWordsOfTheRange) {
  // The words are out of order and YAK is in capitals, while the expected output is sorted and in
  // small letters.
  std::vector<std::string> Args = {"list", WriteFile("words.txt", "yes apple\nYAK banana\n")};
  Args.insert(Args.end(), GetParam().Options.begin(), GetParam().Options.end());
  const TToolRun Run = RunZarnelDic(Args);
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, GetParam().Words);
}

// Both ends of a range count: --min 6 keeps banana with its six letters, and --max 5 keeps apple
// with its five. A range that holds nothing, even one whose first letter comes after its last or
// is a digit, prints nothing and still exits with 0.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ZarnelDicList,
    testing::Values(TListCase{"Defaults", {}, "apple\nbanana\nyak\nyes\n"},
                    TListCase{"OneLetterOneLength",
                              {"--first", "y", "--last", "y", "--min", "3", "--max", "3"},
                              "yak\nyes\n"},
                    TListCase{"CapitalLettersWithEquals",
                              {"--first=Y", "--last=Y", "--min=3", "--max=3"},
                              "yak\nyes\n"},
                    TListCase{"FromB", {"--first", "b"}, "banana\nyak\nyes\n"},
                    TListCase{"UpToB", {"--last", "b"}, "apple\nbanana\n"},
                    TListCase{"LongWords", {"--min", "6"}, "banana\n"},
                    TListCase{"ShortWords", {"--max", "5"}, "apple\nyak\nyes\n"},
                    TListCase{"LengthZero", {"--min", "0", "--max", "0"}, ""},
                    TListCase{"LetterWithoutWords", {"--first", "z", "--last", "z"}, ""},
                    TListCase{"LettersWithoutWords", {"--first", "c", "--last", "x"}, ""},
                    TListCase{"FirstAfterLast", {"--first", "d", "--last", "b"}, ""},
                    TListCase{"NoLetter", {"--first", "1"}, ""}),
    [](const testing::TestParamInfo<TListCase>& Case) { return Case.param.Name; });

// The hyphen parts x from ray, the single letter x is an entry too, and the last word needs no
// line end.
TEST_F(ToolTest, ListGivesTheWordsOfAHyphenatedText) {
  const TToolRun Run = RunZarnelDic({"list", WriteFile("words.txt", "x-ray vision")});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, "ray\nvision\nx\n");
}

}  // namespace
}  // namespace ToolTests
