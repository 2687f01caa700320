/*
 * Keeps one flag, set at startup by a probe of descriptor 0 and read each time an operand becomes
 * a file name, so the probe must come before any other file is opened.
 */
#include "StandardInput.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "LoadedDic.h"

namespace ZarnelDic {

namespace {

bool InputClosed = false;

bool NamesStandardInput(const std::string& Name) {
  return Name == StandardStream || Name == "/dev/stdin" || Name == "/dev/fd/0" ||
         Name == "/proc/self/fd/0";
}

}  // namespace

void NoteWhetherStandardInputIsClosed() {
  // The query changes nothing and fails when the descriptor is not open.
  InputClosed = fcntl(STDIN_FILENO, F_GETFD) < 0;
  // open gives the lowest free descriptor, which is standard input's.
  if (InputClosed) open("/dev/null", O_RDONLY);
}

std::string InputFileName(const std::string& Operand) {
  if (InputClosed && NamesStandardInput(Operand))
    throw std::runtime_error("standard input is closed");
  return Operand == StandardStream ? "/dev/stdin" : Operand;
}

}  // namespace ZarnelDic
