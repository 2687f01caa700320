// Files that cannot be read or written end the tool with status 2 and one message.
#include "ToolFixture.h"

namespace ToolTests {
namespace {

// Runs the tool against paths that fail in different ways and compares its exit status and error
// text exactly. The parameterized fixture carries one command line per command with the word list
// left out, and its test puts a path that was never created in that place, so the commands share
// one expected message. The plain tests cover a folder given as a word list and two outputs that
// fail.
class ZarnelDicMissingFile : public ToolTest,
                             public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ZarnelDicMissingFile, SaysSoAsTheLoaderDoes) {
  const std::string Missing = Folder / "missing.dic";
  std::vector<std::string> Args = GetParam();
  // Position 1 follows the command name, so {"convert", "out.txt"} becomes convert MISSING
  // out.txt.
  Args.insert(Args.begin() + 1, Missing);
  const TToolRun Run = RunZarnelDic(Args);
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_EQ(Run.Err, "zarnel-dic: Dictionary file " + Missing + " not found\n");
}

INSTANTIATE_TEST_SUITE_P(Commands, ZarnelDicMissingFile,
                         testing::Values(std::vector<std::string>{"convert", "out.txt"},
                                         std::vector<std::string>{"lookup", "cat"},
                                         std::vector<std::string>{"list"},
                                         std::vector<std::string>{"info"},
                                         std::vector<std::string>{"check"},
                                         std::vector<std::string>{"puzzle"}),
                         [](const testing::TestParamInfo<std::vector<std::string>>& Case) {
                           // GoogleTest needs unique names within a suite, so each command can
                           // appear here once.
                           return Case.param.front();
                         });

TEST_F(ToolTest, AFolderIsNoWordList) {
  const TToolRun Run = RunZarnelDic({"info", Folder.Path().string()});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "zarnel-dic: Dictionary file " + Folder.Path().string() + " not found\n");
}

TEST_F(ToolTest, AnOutputThatCannotBeWrittenIsNamed) {
  const std::string Dic = WriteFile("words.txt", "cat dog\n");
  const std::string Out = Folder / "no-such-folder/words.dic";
  const TToolRun Run = RunZarnelDic({"convert", Dic, Out});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "zarnel-dic: Unable to write to " + Out + ": No such file or directory\n");
}

TEST_F(ToolTest, AFullOutputStreamIsAnError) {
  const std::string Dic = WriteFile("words.txt", "cat dog\n");
  // Linux fails each write to /dev/full with "no space left", an error that buffered output may
  // meet only when it is flushed.
  const TToolRun Run = RunZarnelDic({"list", Dic}, "/dev/full");
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "zarnel-dic: Unable to write to standard output\n");
}

}  // namespace
}  // namespace ToolTests
