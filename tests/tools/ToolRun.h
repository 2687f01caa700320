// Runs the built zarnel-dic as a user's shell would, with no terminal attached.
#pragma once

#include <string>
#include <vector>

namespace ToolTests {

struct TToolRun {
  int Status = -1;  // the exit status; -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// Runs zarnel-dic with Args, its input from /dev/null, so questions are answered no. Its output
// is captured, or goes to OutputFile when that is given.
TToolRun RunZarnelDic(const std::vector<std::string>& Args, const std::string& OutputFile = {});
// As RunZarnelDic, with Input written to its standard input through a pipe.
TToolRun RunZarnelDicOnPipe(const std::vector<std::string>& Args, const std::string& Input,
                            const std::string& OutputFile = {});

}  // namespace ToolTests
