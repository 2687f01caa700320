// zarnel-dic: makes and checks the word lists of the puzzle.
#include <iostream>
#include <string>
#include <vector>

#include "StandardInput.h"
#include "Tool.h"
#include "Usage.h"
#include "zarnel/dictionary/WordListFile.h"
#include "zarnel/platform/ConsoleUi.h"

int main(int argc, char** argv) {
  ZarnelDic::NoteWhetherStandardInputIsClosed();
  std::ios::sync_with_stdio(false);
  Platform::TConsoleUi Console{std::string(ZarnelDic::ProgramName)};
  Platform::SetUiBackend(Console);
  // Unlike the game, the tool may wait: it reads a pipe or a device as cat would.
  UDict::SetWordListSpecialFiles(Platform::TSpecialFiles::ReadAsStream);
  const std::vector<std::string> Args(argv + 1, argv + argc);
  return ZarnelDic::RunTool(Args, Console, std::cout);
}
