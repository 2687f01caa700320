// Help, version and command lines the tool refuses.
#include "ToolFixture.h"

namespace ToolTests {
namespace {

// Both spellings of the option go through the same checks. Only the first line is tied to the
// start of the output; each synopsis may stand anywhere after it, so commands can change order in
// the help without breaking this test.
TEST(ZarnelDicHelp, HelpListsEveryCommandOnTheOutput) {
  for (const std::string Option : {"--help", "-h"}) {
    const TToolRun Run = RunZarnelDic({Option});
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Err, "");
    EXPECT_TRUE(Run.Out.starts_with("Usage: zarnel-dic COMMAND")) << Run.Out;
    for (const char* Synopsis :
         {"zarnel-dic convert [-f|--force] IN OUT", "zarnel-dic lookup [DIC] WORD...",
          "zarnel-dic list [--first L] [--last L] [--min N] [--max N] [DIC]",
          "zarnel-dic info [DIC]", "zarnel-dic check [DIC]", "zarnel-dic puzzle [DIC] [PUZZLE]",
          "zarnel-dic match PATTERN [DIC]", "zarnel-dic anagram LETTERS [DIC]",
          "zarnel-dic rack LETTERS [--min N] [DIC]", "Exit status"})
      EXPECT_NE(Run.Out.find(Synopsis), std::string::npos) << Synopsis;
  }
}

// What a plain-text list loses, said where a user reads before joining lists.
TEST(ZarnelDicHelp, HelpSaysWhereAPlainTextLineAndTheTextEnd) {
  // The rule is looked for in four pieces, so the help may break its lines between them, but a
  // line break inside one piece fails the test.
  const TToolRun Run = RunZarnelDic({"--help"});
  for (const char* Rule : {"A line ends at LF or CR LF", "a lone CR is dropped", "0x1A (Ctrl-Z)",
                           "at the start of a line ends the text"})
    EXPECT_NE(Run.Out.find(Rule), std::string::npos) << Rule;
}

// The word "convert" must be absent from the whole output, so even a passing mention of it in the
// help of list fails here.
TEST(ZarnelDicHelp, HelpAfterACommandShowsThatCommandOnly) {
  const TToolRun Run = RunZarnelDic({"list", "--help"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_NE(Run.Out.find("zarnel-dic list [--first L]"), std::string::npos) << Run.Out;
  EXPECT_EQ(Run.Out.find("convert"), std::string::npos) << Run.Out;
}

TEST(ZarnelDicHelp, VersionIsTheProjectsVersion) {
  for (const std::string Option : {"--version", "-V"}) {
    const TToolRun Run = RunZarnelDic({Option});
    EXPECT_EQ(Run.Status, 0);
    // ZARNEL_VERSION has to be a macro for a string literal, as it is joined to its neighbours at
    // compile time. The whole output is compared, so a further line would fail too.
    EXPECT_EQ(Run.Out, "zarnel-dic (Zarnel) " ZARNEL_VERSION "\n");
  }
}

// Short forms group and take their values as getopt's do; "--" ends the options.
TEST_F(ToolTest, ShortOptionsGroupAndDoubleDashEndsOptions) {
  const std::string Dic = WriteFile("words.txt", "cat -dog\n");
  // The h is read after the f of the same group, and help is given although IN and OUT are
  // missing.
  const TToolRun Help = RunZarnelDic({"convert", "-fh"});
  EXPECT_EQ(Help.Status, 0);
  EXPECT_TRUE(Help.Out.starts_with("Usage:\n  zarnel-dic convert")) << Help.Out;
  // Behind "--" even "--help" is a word to look up, so it gets its own "missing" line instead of
  // the help text. The word list named before "--" still counts as the first operand.
  const TToolRun Lookup = RunZarnelDic({"lookup", Dic, "--", "-dog", "--help"});
  EXPECT_EQ(Lookup.Status, 1);
  EXPECT_EQ(Lookup.Out, "-dog\tmissing\n--help\tmissing\n");
}

// One refused command line. Name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. An argument "DIC" in Args stands for the path of a real word
// list. Problem leaves out the operand where that would be this path, which differs from run to
// run.
struct TUsageCase {
  std::string Name;
  std::vector<std::string> Args;
  std::string Problem;
};

// GoogleTest finds this function through the namespace of TUsageCase and uses it to show a case.
// MinTwice is shown as " list DIC --min 2 --min 3", with DIC unreplaced; NoCommand shows nothing.
void PrintTo(const TUsageCase& Case, std::ostream* Out) {
  for (const std::string& Arg : Case.Args) *Out << ' ' << Arg;
}

// ToolTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class ZarnelDicUsage : public ToolTest, public testing::WithParamInterface<TUsageCase> {};

// The word list exists, so only the command line can be at fault.
TEST_P(ZarnelDicUsage, IsRefusedWithStatusTwo) {
  const std::string Dic = WriteFile("words.txt", "cat dog\n");
  std::vector<std::string> Args;
  // Only an argument that is exactly "DIC" is replaced; "out.dic" and "a.dic" pass as written. A
  // case with several DIC arguments names the same file each time.
  for (const std::string& Arg : GetParam().Args) Args.push_back(Arg == "DIC" ? Dic : Arg);
  ExpectUsageError(RunZarnelDic(Args), GetParam().Problem);
}

// Some cases differ only slightly on purpose. "--min" at the end has no value, while "--min=" has
// an empty one and gets the message about lengths. 256 is the first length above the range. "-f"
// with "--force" counts as one option given twice, reported under its long name. "-h=x" is refused
// for its value, not read as a group of letters. The function at the end turns Name into the
// test's suffix, as in CommandLines/ZarnelDicUsage.IsRefusedWithStatusTwo/MinAbove255.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ZarnelDicUsage,
    testing::Values(
        TUsageCase{"NoCommand", {}, "missing command"},
        TUsageCase{"UnknownCommand", {"spell", "DIC"}, "unknown command 'spell'"},
        TUsageCase{"OptionWithoutCommand", {"--force"}, "unknown option '--force'"},
        TUsageCase{"ConvertWithoutOutput",
                   {"convert", "DIC"},
                   "missing operand: convert [-f|--force] IN OUT"},
        TUsageCase{"ConvertWithTwoOutputs",
                   {"convert", "DIC", "a.dic", "b.dic"},
                   "unexpected operand 'b.dic'"},
        TUsageCase{"ConvertToNoName", {"convert", "DIC", ""}, "the output file name is empty"},
        TUsageCase{"LookupWithoutWord", {"lookup"}, "missing operand: lookup [DIC] WORD..."},
        TUsageCase{
            "ForceOutsideConvert", {"lookup", "DIC", "cat", "--force"}, "unknown option '--force'"},
        TUsageCase{"InfoOfTwoFiles", {"info", "DIC", "DIC"}, "unexpected operand"},
        TUsageCase{"CheckOfTwoFiles", {"check", "DIC", "DIC"}, "unexpected operand"},
        TUsageCase{"PuzzleOfThreeFiles", {"puzzle", "DIC", "DIC", "DIC"}, "unexpected operand"},
        TUsageCase{
            "UnknownLetterInAGroup", {"convert", "-fx", "DIC", "out.dic"}, "unknown option '-x'"},
        TUsageCase{"ForceInBothForms",
                   {"convert", "-f", "DIC", "out.dic", "--force"},
                   "option '--force' given twice"},
        TUsageCase{"UnknownShortOption", {"puzzle", "-x", "DIC"}, "unknown option '-x'"},
        TUsageCase{"MinWithoutValue", {"list", "DIC", "--min"}, "option '--min' needs a value"},
        TUsageCase{
            "MinAbove255", {"list", "DIC", "--min", "256"}, "--min wants a length from 0 to 255"},
        TUsageCase{
            "NegativeMax", {"list", "DIC", "--max=-1"}, "--max wants a length from 0 to 255"},
        TUsageCase{"MaxNotANumber", {"list", "DIC", "--max", "4x"}, "--max wants a length"},
        TUsageCase{"EmptyMin", {"list", "DIC", "--min="}, "--min wants a length"},
        TUsageCase{
            "FirstOfTwoLetters", {"list", "DIC", "--first", "ab"}, "--first wants one letter"},
        TUsageCase{"EmptyLast", {"list", "DIC", "--last", ""}, "--last wants one letter"},
        TUsageCase{
            "MinTwice", {"list", "DIC", "--min", "2", "--min", "3"}, "option '--min' given twice"},
        TUsageCase{"ForceWithValue",
                   {"convert", "DIC", "out.dic", "--force=yes"},
                   "option '--force' takes no value"},
        TUsageCase{
            "CommandHelpWithValue", {"generate", "--help=x"}, "option '--help' takes no value"},
        TUsageCase{"HelpWithValue", {"--help=x"}, "option '--help' takes no value"},
        TUsageCase{"VersionWithValue", {"--version=1"}, "option '--version' takes no value"},
        TUsageCase{"ShortHelpWithValue", {"generate", "-h=x"}, "option '-h' takes no value"},
        TUsageCase{"ShortForceWithValue",
                   {"convert", "-f=yes", "DIC", "out.dic"},
                   "option '-f' takes no value"}),
    [](const testing::TestParamInfo<TUsageCase>& Case) { return Case.param.Name; });

}  // namespace
}  // namespace ToolTests
