/*
 * Starts the zarnel-dic program as a child process and gathers its exit status, standard output
 * and standard error for the tests to check. The three public functions differ only in what they
 * hand to Run, which redirects the child's descriptors, spawns it, waits for it and reads the
 * capture files back. Input text goes through a pipe filled by a second thread, while Run owns the
 * pipe's reading end and closes it.
 */
#include "ToolRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace ToolTests {

namespace {

// A temporary file that the child writes and the test reads back.
class TCaptureFile {
 public:
  TCaptureFile() : CaptureName(testing::TempDir() + "zarnel-dic-capture-XXXXXX") {
    // mkstemp writes the chosen name over the X's in place, so CaptureName is the real file name
    // from here on.
    Descriptor = mkstemp(CaptureName.data());
    if (Descriptor < 0) ADD_FAILURE() << "mkstemp failed: " << errno;
  }
  ~TCaptureFile() {
    if (Descriptor >= 0) close(Descriptor);
    unlink(CaptureName.c_str());
  }
  TCaptureFile(const TCaptureFile&) = delete;
  TCaptureFile& operator=(const TCaptureFile&) = delete;

  const std::string& Name() const { return CaptureName; }
  std::string Text() const {
    std::ifstream file(CaptureName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  std::string CaptureName;
  int Descriptor = -1;
};

// The input pipe's reading end, or -1 for /dev/null.
TToolRun Run(const std::vector<std::string>& Args, const TRunSetup& Setup, int Input) {
  const std::string& OutputFile = Setup.OutputFile;
  TCaptureFile out;
  TCaptureFile err;
  std::vector<std::string> argv = {ZARNEL_DIC_PROGRAM};
  argv.insert(argv.end(), Args.begin(), Args.end());
  std::vector<char*> pointers;
  // These pointers lead into argv's own strings, so argv must not change until the spawn is done.
  for (auto& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (Setup.InputClosed)
    posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  else if (Input < 0)
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  else
    posix_spawn_file_actions_adddup2(&actions, Input, STDIN_FILENO);
  // Without O_CREAT an OutputFile has to exist already, or the child cannot be started.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO,
                                   OutputFile.empty() ? out.Name().c_str() : OutputFile.c_str(),
                                   O_WRONLY | (Setup.AppendOutput ? O_APPEND : O_TRUNC), 0);
  if (Setup.ThirdDescriptor >= 0)
    posix_spawn_file_actions_adddup2(&actions, Setup.ThirdDescriptor, 3);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.Name().c_str(), O_WRONLY | O_TRUNC,
                                   0);
  // The test ignores SIGPIPE for its pipe's writer; the tool gets it as a shell would give it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, argv[0].c_str(), &actions, &attributes, pointers.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copy. With this one left open, a writer facing a full pipe would block
  // for ever after the child ended, instead of failing; so it is closed even when the spawn
  // failed.
  if (Input >= 0) close(Input);
  TToolRun run;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": error " << spawned;
    return run;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal has no exit status, and Status keeps its initial value.
  if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
  run.Out = OutputFile.empty() ? out.Text() : std::string();
  run.Err = err.Text();
  return run;
}

}  // namespace

TToolRun RunZarnelDic(const std::vector<std::string>& Args, const std::string& OutputFile) {
  return Run(Args, {.OutputFile = OutputFile}, -1);
}

TToolRun RunZarnelDicWith(const std::vector<std::string>& Args, const TRunSetup& Setup) {
  return Run(Args, Setup, -1);
}

TToolRun RunZarnelDicOnPipe(const std::vector<std::string>& Args, const std::string& Input,
                            const std::string& OutputFile) {
  // A tool that ends without reading it all makes the writer's write fail, not end the test.
  std::signal(SIGPIPE, SIG_IGN);
  int ends[2];
  // Close-on-exec keeps the writing end out of the child, which would otherwise hold its own input
  // open and never see its end. The copy that dup2 makes as standard input does not carry the
  // flag.
  if (pipe2(ends, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe failed: " << errno;
    return {};
  }
  // Written while the tool runs, since a pipe holds less than a word list.
  std::thread writer([&Input, writing = ends[1]] {
    // One write may take only part of the text, so the rest is offered again until all is taken or
    // the reader is gone.
    for (std::size_t done = 0; done < Input.size();) {
      const auto written = write(writing, Input.data() + done, Input.size() - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    close(writing);
  });
  TToolRun run = Run(Args, {.OutputFile = OutputFile}, ends[0]);
  // The thread refers to Input and must end before this function returns.
  writer.join();
  return run;
}

}  // namespace ToolTests
