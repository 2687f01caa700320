// A save that does not finish, because the tool is killed or signalled while it writes or because
// the disk is full, leaves the file it would have replaced whole, and no temporary behind.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "NoUnnamedFiles.h"
#include "ToolFixture.h"

namespace ToolTests {
namespace {

using Clock = std::chrono::steady_clock;

struct TOptions {
  // When set, the tool is killed this long after it started.
  std::optional<Clock::duration> KillAfter = {};
  // When set, the largest file the tool may write, as on a disk with that much room.
  std::optional<rlim_t> FileSizeLimit = {};
  // With the file-size limit, SIGXFSZ ignored, as a full disk would act; otherwise left as
  // prlimit leaves it, ending a process that writes past the limit unless it handles it.
  bool IgnoreFileSizeSignal = true;
  // Where the tool's error stream goes.
  std::string ErrorFile = "/dev/null";
  // When set, the tool's O_TMPFILE opens fail, as on a file system without unnamed files.
  bool NoUnnamedFiles = false;
  // When set, the signal sent once a file whose name starts with TemporaryOf appears in its
  // folder.
  int SignalOnTemporary = 0;
  std::filesystem::path TemporaryOf = {};
};

// Sends Signal to Child once a file whose name starts with "." + the last part of Target appears
// beside it, or returns when Child has ended before that.
void SignalOnTemporary(pid_t Child, int Signal, const std::filesystem::path& Target, int Watch) {
  const std::string Prefix = "." + Target.filename().string();
  alignas(inotify_event) char events[4096];
  for (;;) {
    pollfd ready{Watch, POLLIN, 0};
    if (poll(&ready, 1, 20) > 0) {
      const auto length = read(Watch, events, sizeof events);
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && std::string(event->name).starts_with(Prefix)) {
          kill(Child, Signal);
          return;
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    // Ended, but left to be waited for.
    siginfo_t ended{};
    if (waitid(P_PID, static_cast<id_t>(Child), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        ended.si_pid != 0)
      return;
  }
}

// zarnel-dic with Args, its input and output on /dev/null; its wait status.
int RunToolForStatus(const std::vector<std::string>& Args, const TOptions& Options) {
  std::vector<std::string> argv = {ZARNEL_DIC_PROGRAM};
  argv.insert(argv.end(), Args.begin(), Args.end());
  std::vector<char*> pointers;
  for (auto& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  // Watched before the tool starts, so that no temporary is missed.
  const int watch = Options.SignalOnTemporary == 0 ? -1 : inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch >= 0)
    inotify_add_watch(watch, Options.TemporaryOf.parent_path().c_str(), IN_CREATE | IN_MOVED_TO);
  const pid_t child = fork();
  if (child == 0) {
    // Only calls that are safe between fork and exec.
    if (Options.NoUnnamedFiles && !RefuseUnnamedFiles()) _exit(126);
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
  if (watch >= 0) {
    SignalOnTemporary(child, Options.SignalOnTemporary, Options.TemporaryOf, watch);
    close(watch);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Its exit status, or -1 when it did not exit normally.
int RunTool(const std::vector<std::string>& Args, const TOptions& Options) {
  const int status = RunToolForStatus(Args, Options);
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
    EXPECT_EQ(name.find("tmp-"), std::string::npos) << name;
}

TEST_F(InterruptedSaveTest, AFullDiskLeavesTheOldFileWholeAndIsReported) {
  const PlatformTests::TTempFolder errors;
  for (const char* name : {"out.dic", "out.txt"}) {
    const std::string Out = WriteFile(name, Old);
    const TOptions fullDisk{
        .KillAfter = {}, .FileSizeLimit = 64 << 10, .ErrorFile = errors / "err"};
    EXPECT_EQ(RunTool({"convert", Source, Out, "--force"}, fullDisk), 2);
    EXPECT_EQ(ReadBytes(errors / "err"),
              "zarnel-dic: Unable to write to " + Out + ": File too large\n");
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
  EXPECT_EQ(ReadBytes(errors / "err"),
            "zarnel-dic: Unable to write to " + Out + ": File too large\n");
  EXPECT_EQ(ReadBytes(Out), Old);
  EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"big.txt", "out.dic"}));
}

// A process that has ended, whose number a temporary may carry.
pid_t EndedProcess() {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  if (ended > 0) waitpid(ended, nullptr, 0);
  return ended;
}

// Saves where the file system has no unnamed files leave a temporary when killed outright; the
// next save into the folder removes those that are provably a save's and abandoned: of the exact
// form, with the mark only its saves make, of a process that has ended. When in doubt a file stays.
TEST_F(InterruptedSaveTest, TheNextSaveRemovesOnlyTheAbandonedTemporariesOfSaves) {
  const pid_t ended = EndedProcess();
  ASSERT_GT(ended, 0);
  const std::string Ended = std::to_string(ended);
  const std::vector<std::string> stale = {".out.dic.zarnel-tmp-" + Ended + "-0",
                                          ".other.txt.zarnel-tmp-" + Ended + "-12"};
  const std::vector<std::string> kept = {
      // This test's own process still runs.
      ".out.dic.zarnel-tmp-" + std::to_string(getpid()) + "-0",
      // No mark: a user's file, or a temporary of an older version, which may be either.
      ".thesis.tmp-2024-05", ".out.dic.tmp-" + Ended + "-0",
      // Not as a save writes the numbers.
      ".out.dic.zarnel-tmp-0" + Ended + "-0", ".out.dic.zarnel-tmp-" + Ended + "-05",
      ".out.dic.zarnel-tmp-" + Ended + "-1x", ".out.dic.zarnel-tmp-" + Ended,
      ".out.dic.zarnel-tmp-x-0",
      // No name before the mark, or no leading dot.
      ".zarnel-tmp-" + Ended + "-0", "out.dic.zarnel-tmp-" + Ended + "-0", "notes.tmp-"};
  for (const std::string& name : stale) WriteFile(name, "left");
  for (const std::string& name : kept) WriteFile(name, "mine");
  ASSERT_EQ(RunTool({"convert", Source, Folder / "out.dic"}, {}), 0);
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"big.txt", "out.dic"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Folder.Entries(), expected);
  for (const std::string& name : kept) EXPECT_EQ(ReadBytes(Folder / name), "mine") << name;
}

// A user's hidden file whose name only looks like a temporary is theirs: no save removes it.
TEST_F(InterruptedSaveTest, AUsersFileThatLooksLikeATemporaryOutlivesEverySave) {
  const std::string Ended = std::to_string(EndedProcess());
  const std::vector<std::string> users = {".thesis.tmp-2024-05", ".thesis.tmp-" + Ended + "-5"};
  for (const std::string& name : users) WriteFile(name, "my notes");
  const std::string Thesis = WriteFile("thesis", "old");
  ASSERT_EQ(RunTool({"convert", Source, Thesis, "-f"}, {}), 0);
  if (GenerateHasItsLists()) {
    ASSERT_EQ(RunTool({"generate", ZARNEL_FULL_DIC, "--seed", "1", "-f", "-o", Thesis}, {}), 0);
  }
  for (const std::string& name : users) EXPECT_EQ(ReadBytes(Folder / name), "my notes") << name;
}

// Where the file system has no unnamed files, the new file has a name while it is written: a
// signal that ends the tool removes it first, and the tool ends as that signal ends a process,
// which a shell reports as 128 + its number.
TEST_F(InterruptedSaveTest, AnEndingSignalRemovesTheNamedTemporaryAndEndsTheTool) {
  const std::string Encoded = Folder / "big.dic";
  ASSERT_EQ(RunTool({"convert", Source, Encoded}, {}), 0);
  const std::string Done = Folder / "done.txt";
  ASSERT_EQ(RunTool({"convert", Encoded, Done}, {.NoUnnamedFiles = true}), 0);
  const std::string New = ReadBytes(Done);
  const std::string Out = Folder / "out.txt";
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    // Again while the save finished before the signal came.
    bool ended = false;
    for (int round = 0; round < 10 && !ended; ++round) {
      WriteFile("out.txt", Old);
      const int status = RunToolForStatus(
          {"convert", Encoded, Out, "--force"},
          {.NoUnnamedFiles = true, .SignalOnTemporary = signal, .TemporaryOf = Out});
      ended = WIFSIGNALED(status) && WTERMSIG(status) == signal;
      if (!ended) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      }
      EXPECT_EQ(ReadBytes(Out), ended ? Old : New);
      EXPECT_EQ(Folder.Entries(),
                (std::vector<std::string>{"big.dic", "big.txt", "done.txt", "out.txt"}));
    }
    EXPECT_TRUE(ended) << "every save finished before the signal";
  }
}

}  // namespace
}  // namespace ToolTests
