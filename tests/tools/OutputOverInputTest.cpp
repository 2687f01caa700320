// An output that is the same file as an input, by its name, a symbolic link or a hard link, is
// refused before anything is written, as cp refuses to copy a file onto itself; convert -f
// rewrites a list in place, since it is read whole before it is saved.
#include <filesystem>

#include "ToolFixture.h"

namespace ToolTests {
namespace {

namespace fs = std::filesystem;

struct TOverInputCase {
  std::string Name;
  // DIC and LIST stand for the input lists, SAME for another name of the one the output names.
  std::vector<std::string> Args;
  std::string Shown;  // the names the message gives, in its order
};

void PrintTo(const TOverInputCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class OutputOverInputTest : public ToolTest, public testing::WithParamInterface<TOverInputCase> {};

TEST_P(OutputOverInputTest, IsRefusedAndTheInputKept) {
  const std::string Dic = WriteFile("words.txt", "ahem beef chug\n");
  const std::string List = WriteFile("common.txt", "ahem\nbeef\n");
  fs::create_symlink(Dic, Folder / "dic-link");
  fs::create_hard_link(List, Folder / "list-link");
  const std::map<std::string, std::string> Names = {{"DIC", Dic},
                                                    {"LIST", List},
                                                    {"DICLINK", Folder / "dic-link"},
                                                    {"LISTLINK", Folder / "list-link"}};
  std::string Shown = GetParam().Shown;
  for (const auto& [Placeholder, Name] : Names)
    for (auto At = Shown.find("'" + Placeholder + "'"); At != std::string::npos;
         At = Shown.find("'" + Placeholder + "'"))
      Shown.replace(At + 1, Placeholder.size(), Name);
  const TToolRun Run = RunZarnelDic(Substituted(GetParam().Args, Names));
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_EQ(Run.Err, "zarnel-dic: " + Shown + "\n");
  EXPECT_EQ(ReadBytes(Dic), "ahem beef chug\n");
  EXPECT_EQ(ReadBytes(List), "ahem\nbeef\n");
  EXPECT_EQ(Folder.Entries(),
            (std::vector<std::string>{"common.txt", "dic-link", "list-link", "words.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, OutputOverInputTest,
    testing::Values(TOverInputCase{"ConvertOverItself",
                                   {"convert", "DIC", "DIC"},
                                   "'DIC' and 'DIC' are the same file (-f rewrites it)"},
                    TOverInputCase{"ConvertOverALinkToIt",
                                   {"convert", "DIC", "DICLINK"},
                                   "'DIC' and 'DICLINK' are the same file (-f rewrites it)"},
                    TOverInputCase{"GenerateOverTheWordList",
                                   {"generate", "--common", "LIST", "-o", "DIC", "DIC"},
                                   "'DIC' and 'DIC' are the same file"},
                    TOverInputCase{"GenerateOverALinkToTheWordList",
                                   {"generate", "--common", "LIST", "-o", "DICLINK", "DIC"},
                                   "'DIC' and 'DICLINK' are the same file"},
                    TOverInputCase{"GenerateOverTheCommonList",
                                   {"generate", "--common", "LIST", "--output", "LIST", "DIC"},
                                   "'LIST' and 'LIST' are the same file"},
                    TOverInputCase{"GenerateOverAHardLinkToTheCommonList",
                                   {"generate", "--common", "LIST", "-o", "LISTLINK", "DIC"},
                                   "'LIST' and 'LISTLINK' are the same file"}),
    [](const testing::TestParamInfo<TOverInputCase>& Case) { return Case.param.Name; });

}  // namespace
}  // namespace ToolTests
