// An output named as one of the tool's own descriptors (-, /dev/stdout, /dev/fd/N,
// /proc/self/fd/N) is written into that descriptor where it stands, as a shell writes into what
// a redirection opened: appended where it was opened to append, never replaced or opened anew.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "ToolFixture.h"

namespace ToolTests {
namespace {

struct TDescriptorCase {
  std::string Name;
  std::vector<std::string> Args;  // OUT stands for the output's name, IN for the word list
  std::string Output;
};

void PrintTo(const TDescriptorCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class DescriptorTargetTest : public ToolTest, public testing::WithParamInterface<TDescriptorCase> {
 protected:
  std::vector<std::string> Arguments(const std::string& Output) {
    return Substituted(GetParam().Args, {{"OUT", Output}, {"IN", Source}});
  }

  void SetUp() override {
    if (GetParam().Args.front() == "generate" && !GenerateHasItsLists())
      GTEST_SKIP() << "Full.Dic is missing";
    Source = WriteFile("words.txt", "cat dog\n");
    // What the command writes to standard output, to compare with what it appends.
    const TToolRun Plain = RunZarnelDic(Arguments("-"));
    ASSERT_EQ(Plain.Status, 0) << Plain.Err;
    Written = Plain.Out;
  }

  std::string Source;
  std::string Written;
};

TEST_P(DescriptorTargetTest, AnAppendingStandardOutputKeepsTheLogsContents) {
  const std::string Log = WriteFile("log", "old line\n");
  const TToolRun Run =
      RunZarnelDicWith(Arguments(GetParam().Output), {.OutputFile = Log, .AppendOutput = true});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(ReadBytes(Log), "old line\n" + Written);
  EXPECT_FALSE(std::filesystem::is_symlink(Log));
  EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"log", "words.txt"}));
}

// A file deleted while the shell holds it open is named "/proc/self/fd/3 -> NAME (deleted)".
TEST_F(ToolTest, ADeletedFileGivenAsADescriptorIsWrittenIntoAndNotMadeAgain) {
  const std::string Source = WriteFile("words.txt", "cat dog\n");
  const std::string Written = RunZarnelDic({"convert", Source, "-"}).Out;
  for (const std::string Output : {"/dev/fd/3", "/proc/self/fd/3"}) {
    SCOPED_TRACE(Output);
    const std::string Deleted = WriteFile("deleted", "old line\n");
    const int Descriptor = open(Deleted.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    ASSERT_GE(Descriptor, 0);
    std::filesystem::remove(Deleted);
    TRunSetup GivenThird;
    GivenThird.ThirdDescriptor = Descriptor;
    const TToolRun Run = RunZarnelDicWith({"convert", Source, Output, "-f"}, GivenThird);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    std::string Left(Written.size() + 100, '\0');
    const auto Count = pread(Descriptor, Left.data(), Left.size(), 0);
    close(Descriptor);
    EXPECT_EQ(Left.substr(0, Count > 0 ? static_cast<std::size_t>(Count) : 0),
              "old line\n" + Written);
    // No "deleted (deleted)" beside where it was.
    EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"words.txt"}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, DescriptorTargetTest,
    testing::Values(
        TDescriptorCase{"ConvertToDash", {"convert", "IN", "OUT"}, "-"},
        TDescriptorCase{"ConvertToDevStdout", {"convert", "IN", "OUT", "-f"}, "/dev/stdout"},
        TDescriptorCase{"ConvertToDevFd", {"convert", "IN", "OUT", "-f"}, "/dev/fd/1"},
        TDescriptorCase{"ConvertToProcSelfFd", {"convert", "IN", "OUT", "-f"}, "/proc/self/fd/1"},
        TDescriptorCase{"GenerateToDevStdout",
                        {"generate", ZARNEL_FULL_DIC, "--seed", "1", "-o", "OUT"},
                        "/dev/stdout"},
        TDescriptorCase{"GenerateToDevFd",
                        {"generate", ZARNEL_FULL_DIC, "--seed", "1", "-o", "OUT"},
                        "/dev/fd/1"}),
    [](const testing::TestParamInfo<TDescriptorCase>& Case) { return Case.param.Name; });

}  // namespace
}  // namespace ToolTests
