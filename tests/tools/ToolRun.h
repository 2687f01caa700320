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

// Where the tool's output goes, and what else it is given, as a shell's redirections give it.
struct TRunSetup {
  std::string OutputFile;     // the output goes there, not captured, when given
  bool AppendOutput = false;  // OutputFile opened to append, as >> opens it
  int ThirdDescriptor = -1;   // given to the tool as its descriptor 3, as 3>>FILE would
  bool InputClosed = false;   // no standard input at all, as <&- leaves it
};

// Runs zarnel-dic with Args, its input from /dev/null, so questions are answered no. Its output
// is captured, or goes to OutputFile when that is given.
TToolRun RunZarnelDic(const std::vector<std::string>& Args, const std::string& OutputFile = {});
TToolRun RunZarnelDicWith(const std::vector<std::string>& Args, const TRunSetup& Setup);
// As RunZarnelDic, with Input written to its standard input through a pipe.
TToolRun RunZarnelDicOnPipe(const std::vector<std::string>& Args, const std::string& Input,
                            const std::string& OutputFile = {});

}  // namespace ToolTests
