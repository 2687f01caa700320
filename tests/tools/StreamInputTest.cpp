// Word lists that are no regular files, read once: standard input as "-" or /dev/stdin, a pipe,
// a FIFO, and a device that never ends.
#include <filesystem>
#include <string>
#include <vector>

#include "FifoWriter.h"
#include "ToolFixture.h"

namespace ToolTests {
namespace {

using StreamInputTest = ToolTest;

const std::string EncodedCatDog =
    "\x80"
    "cat\r\n\x80"
    "dog\r\n";

TEST_F(StreamInputTest, StandardInputIsReadOnceAndItsFormToldFromTheBytesRead) {
  for (const char* name : {"-", "/dev/stdin"}) {
    SCOPED_TRACE(name);
    const TToolRun info = RunZarnelDicOnPipe({"info", name}, "cat dog\n");
    EXPECT_EQ(info.Status, 0) << info.Err;
    EXPECT_NE(info.Out.find("form: plain text\nentries: 2\n"), std::string::npos) << info.Out;
    const TToolRun list = RunZarnelDicOnPipe({"list", name}, EncodedCatDog);
    EXPECT_EQ(list.Status, 0) << list.Err;
    EXPECT_EQ(list.Out, "cat\ndog\n");
  }
}

TEST_F(StreamInputTest, ConvertFromAPipeWritesWhatThePipeGave) {
  const std::string Kept = WriteFile("keep.dic", "\x80old\r\n");
  // More than a pipe holds, so that the tool reads it in many parts.
  std::string Words;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b)
      for (char c = 'a'; c <= 'z'; ++c) Words += std::string{a, b, c, ' ', 'x', a, b, c, '\n'};
  const TToolRun Run = RunZarnelDicOnPipe({"convert", "-", Kept, "--force"}, Words);
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  const TToolRun Check = RunZarnelDic({"info", Kept});
  EXPECT_NE(Check.Out.find("entries: 35152\n"), std::string::npos) << Check.Out;
}

TEST_F(StreamInputTest, AFifoIsReadAsItsWriterWritesIt) {
  const std::string Fifo = Folder / "fifo";
  ASSERT_TRUE(PlatformTests::MakeFifo(Fifo));
  const PlatformTests::TFifoWriter Writer(Fifo, "Cat, DOG; cat\n");
  const TToolRun Run = RunZarnelDic({"list", Fifo});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "cat\ndog\n");
}

TEST_F(StreamInputTest, AListOfFiftyMegabytesLoadsFromAPipe) {
  // Distinct words of a hundred letters, one a line: the bytes of a large list, in fewer words.
  const std::string Filler(95, 'x');
  std::string Words;
  Words.reserve(50 << 20);
  std::string Word = "aaaaa";
  std::size_t Count = 0;
  while (Words.size() < (50u << 20)) {
    Words += Word + Filler + '\n';
    ++Count;
    for (std::size_t i = Word.size(); i-- > 0 && ++Word[i] > 'z';) Word[i] = 'a';
  }
  const TToolRun Run = RunZarnelDicOnPipe({"info", "-"}, Words);
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_NE(Run.Out.find("entries: " + std::to_string(Count) + "\n"), std::string::npos)
      << Run.Out.substr(0, 200);
}

TEST_F(StreamInputTest, ADeviceThatNeverEndsIsReadToTheStreamLimit) {
  const TToolRun Run = RunZarnelDic({"info", "/dev/zero"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_EQ(Run.Err,
            "zarnel-dic: Cannot read file /dev/zero: more than 512 MiB, the most read from a file "
            "that is not regular\n");
}

// Started with standard input closed, as "<&-" starts it, a command that reads it says so, and
// writes nothing.
struct TClosedInputCase {
  const char* Name;
  std::vector<std::string> Args;  // OUT and DIC stand for an output file and a word list
};

void PrintTo(const TClosedInputCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class ClosedInputTest : public ToolTest, public testing::WithParamInterface<TClosedInputCase> {};

TEST_P(ClosedInputTest, IsSaidToBeClosed) {
  const std::string Out = Folder / "out.dic";
  const std::string Dic = WriteFile("words.txt", "cat dog\n");
  const TToolRun Run = RunZarnelDicWith(Substituted(GetParam().Args, {{"OUT", Out}, {"DIC", Dic}}),
                                        {.OutputFile = {}, .InputClosed = true});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_EQ(Run.Err, "zarnel-dic: standard input is closed\n");
  EXPECT_FALSE(std::filesystem::exists(Out));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ClosedInputTest,
    testing::Values(TClosedInputCase{"ConvertFromDash", {"convert", "-", "OUT"}},
                    TClosedInputCase{"ConvertFromDevStdin", {"convert", "/dev/stdin", "OUT"}},
                    TClosedInputCase{"InfoOfDevFd0", {"info", "/dev/fd/0"}},
                    TClosedInputCase{"GenerateWithCommonDash",
                                     {"generate", "--common", "-", "-o", "OUT", "DIC"}},
                    TClosedInputCase{"PuzzleFromDash", {"puzzle", "DIC", "-"}}),
    [](const testing::TestParamInfo<TClosedInputCase>& Case) { return Case.param.Name; });

}  // namespace
}  // namespace ToolTests
