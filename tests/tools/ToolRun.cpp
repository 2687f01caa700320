#include "ToolRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

extern char** environ;

namespace ToolTests {

namespace {

// A temporary file that the child writes and the test reads back.
class TCaptureFile {
 public:
  TCaptureFile() : name_(testing::TempDir() + "zarnel-dic-capture-XXXXXX") {
    descriptor_ = mkstemp(name_.data());
    if (descriptor_ < 0) ADD_FAILURE() << "mkstemp failed: " << errno;
  }
  ~TCaptureFile() {
    if (descriptor_ >= 0) close(descriptor_);
    unlink(name_.c_str());
  }
  TCaptureFile(const TCaptureFile&) = delete;
  TCaptureFile& operator=(const TCaptureFile&) = delete;

  const std::string& Name() const { return name_; }
  std::string Text() const {
    std::ifstream file(name_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  std::string name_;
  int descriptor_ = -1;
};

}  // namespace

TToolRun RunZarnelDic(const std::vector<std::string>& Args, const std::string& OutputFile) {
  TCaptureFile out;
  TCaptureFile err;
  std::vector<std::string> argv = {ZARNEL_DIC_PROGRAM};
  argv.insert(argv.end(), Args.begin(), Args.end());
  std::vector<char*> pointers;
  for (auto& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO,
                                   OutputFile.empty() ? out.Name().c_str() : OutputFile.c_str(),
                                   O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.Name().c_str(), O_WRONLY | O_TRUNC,
                                   0);
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  TToolRun run;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": error " << spawned;
    return run;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
  run.Out = OutputFile.empty() ? out.Text() : std::string();
  run.Err = err.Text();
  return run;
}

}  // namespace ToolTests
