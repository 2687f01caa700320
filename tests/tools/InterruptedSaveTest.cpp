// A save that does not finish, because the tool is killed while it writes or because the disk is
// full, leaves the file it would have replaced whole.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "ToolFixture.h"

namespace ToolTests {
namespace {

using Clock = std::chrono::steady_clock;

struct TOptions {
  // When set, the tool is killed this long after it started.
  std::optional<Clock::duration> KillAfter;
  // When set, the largest file the tool may write, as on a disk with that much room.
  std::optional<rlim_t> FileSizeLimit;
  // With the file-size limit, SIGXFSZ ignored, as a full disk would act; otherwise left as
  // prlimit leaves it, ending a process that writes past the limit unless it handles it.
  bool IgnoreFileSizeSignal = true;
  // Where the tool's error stream goes.
  std::string ErrorFile = "/dev/null";
};

// zarnel-dic with Args, its input and output on /dev/null; its exit status, or -1 when it did not
// exit normally.
int RunTool(const std::vector<std::string>& Args, const TOptions& Options) {
  std::vector<std::string> argv = {ZARNEL_DIC_PROGRAM};
  argv.insert(argv.end(), Args.begin(), Args.end());
  std::vector<char*> pointers;
  for (auto& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    // Only calls that are safe between fork and exec.
    if (Options.FileSizeLimit) {
      const rlimit limit{*Options.FileSizeLimit, *Options.FileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
      // An ignored signal stays ignored across exec: a write past the limit fails instead.
      struct sigaction disposition {};
      disposition.sa_handler = Options.IgnoreFileSizeSignal ? SIG_IGN : SIG_DFL;
      sigaction(SIGXFSZ, &disposition, nullptr);
    }
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(open(Options.ErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), STDERR_FILENO);
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return -1;
  }
  if (Options.KillAfter) {
    std::this_thread::sleep_for(*Options.KillAfter);
    kill(child, SIGKILL);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class InterruptedSaveTest : public ToolTest {
 protected:
  void SetUp() override {
    std::mt19937 engine(99);
    std::string text;
    while (text.size() < (2 << 20)) {
      for (std::size_t length = 1 + engine() % 12; length > 0; --length)
        text += static_cast<char>('a' + engine() % 26);
      text += "\r\n";
    }
    Source = WriteFile("big.txt", text);
  }

  std::string Source;
  const std::string Old = "\x80old\r\n\x83s\r\n";
};

TEST_F(InterruptedSaveTest, KillingTheToolWhileItWritesLeavesTheOldFileWhole) {
  // From the encoded form to plain text, whose writing takes a good part of the run: the list is
  // read quickly and written word by word.
  const std::string Encoded = Folder / "big.dic";
  ASSERT_EQ(RunTool({"convert", Source, Encoded}, {}), 0);
  // The whole save once, to know how long it takes and what it writes.
  const std::string Done = Folder / "done.txt";
  const auto started = Clock::now();
  ASSERT_EQ(RunTool({"convert", Encoded, Done}, {}), 0);
  const auto duration = Clock::now() - started;
  const std::string New = ReadBytes(Done);

  std::mt19937 engine(7);
  int keptOld = 0;
  // At least ten rounds, and more while no kill has landed before the end: a machine that got
  // faster since the timed run finishes every save, so each finished save shortens the delays.
  auto expected = duration;
  for (int round = 0; round < 10 || (keptOld == 0 && round < 40); ++round) {
    const std::string Out = WriteFile("out" + std::to_string(round) + ".txt", Old);
    // Mostly in the second half of the run, where the loaded list is being written.
    const auto killAfter = expected * (300 + engine() % 800) / 1000;
    const int status = RunTool({"convert", Encoded, Out, "--force"},
                               {.KillAfter = killAfter, .FileSizeLimit = {}});
    const std::string left = ReadBytes(Out);
    if (status == 0) {
      EXPECT_EQ(left, New) << "finished";
      expected = expected * 3 / 4;
    } else {
      // Killed before the new file took the old one's place, or after, on the way out.
      EXPECT_TRUE(left == Old || left == New)
          << "killed after " << std::chrono::nanoseconds(killAfter).count()
          << " ns: " << left.size() << " bytes left";
      keptOld += left == Old;
    }
  }
  // Some of the delays end the tool before it finished.
  EXPECT_GT(keptOld, 0);
  // The new file had no name until it was complete, so no killed save left one behind.
  for (const std::string& name : Folder.Entries())
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

TEST_F(InterruptedSaveTest, AFullDiskLeavesTheOldFileWholeAndIsReported) {
  const PlatformTests::TTempFolder errors;
  for (const char* name : {"out.dic", "out.txt"}) {
    const std::string Out = WriteFile(name, Old);
    const TOptions fullDisk{
        .KillAfter = {}, .FileSizeLimit = 64 << 10, .ErrorFile = errors / "err"};
    EXPECT_EQ(RunTool({"convert", Source, Out, "--force"}, fullDisk), 2);
    EXPECT_EQ(ReadBytes(errors / "err"), "zarnel-dic: Unable to write to " + Out + "\n");
    EXPECT_EQ(ReadBytes(Out), Old) << name;
    // The unfinished file is gone too.
    EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"big.txt", name})) << name;
    std::filesystem::remove(Out);
  }
}

TEST_F(InterruptedSaveTest, AFileSizeLimitIsReportedLikeAFullDisk) {
  const PlatformTests::TTempFolder errors;
  const std::string Out = WriteFile("out.dic", Old);
  const TOptions limited{.KillAfter = {},
                         .FileSizeLimit = 100000,
                         .IgnoreFileSizeSignal = false,
                         .ErrorFile = errors / "err"};
  EXPECT_EQ(RunTool({"convert", Source, Out, "--force"}, limited), 2);
  EXPECT_EQ(ReadBytes(errors / "err"), "zarnel-dic: Unable to write to " + Out + "\n");
  EXPECT_EQ(ReadBytes(Out), Old);
  EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"big.txt", "out.dic"}));
}

// Saves where the file system has no unnamed files leave a temporary when killed; the next save
// into the folder removes those whose process is gone.
TEST_F(InterruptedSaveTest, TheNextSaveRemovesTheTemporariesOfEndedProcesses) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  waitpid(ended, nullptr, 0);
  const std::string stale = ".out.dic.tmp-" + std::to_string(ended) + "-0";
  const std::string staleOther = ".other.txt.tmp-" + std::to_string(ended) + "-12";
  // This test's own process still runs; the others are no temporaries of a save.
  const std::string live = ".out.dic.tmp-" + std::to_string(getpid()) + "-0";
  const std::vector<std::string> unrelated = {".out.dic.tmp-x-0", "out.dic.tmp-1-0", ".tmp-1-0",
                                              "notes.tmp-"};
  for (const std::string& name : {stale, staleOther, live}) WriteFile(name, "left");
  for (const std::string& name : unrelated) WriteFile(name, "mine");
  ASSERT_EQ(RunTool({"convert", Source, Folder / "out.dic"}, {}), 0);
  std::vector<std::string> expected = unrelated;
  expected.insert(expected.end(), {live, "big.txt", "out.dic"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Folder.Entries(), expected);
}

}  // namespace
}  // namespace ToolTests
