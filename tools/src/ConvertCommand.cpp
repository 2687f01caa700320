// convert IN OUT: a word list saved in the other form (or the same), as the game saves it.
#include <unistd.h>

#include "Command.h"
#include "LoadedDic.h"
#include "zarnel/dictionary/DicWriting.h"

namespace ZarnelDic {

namespace {

constexpr TOptionRule Options[] = {{"force", false, 'f'}};

TExitStatus RunConvert(const TInvocation& Call) {
  const auto& Operands = Call.Arguments.Operands;
  if (Operands[1].empty()) throw EUsageError("the output file name is empty");
  UDict::TDic Dic(false);
  LoadWordList(Dic, Operands[0]);
  if (Operands[1] == StandardStream) {
    // Standard output is written into, with nothing to ask about; a name tells no form there.
    Platform::TTextFileWriter Out(STDOUT_FILENO, "standard output");
    UDict::WriteDicFile(Dic, Out, false);
    return ExitSuccess;
  }
  return Dic.SaveDic(Operands[1]) ? ExitSuccess : ExitNegative;
}

}  // namespace

const TCommand ConvertCommand = {
    "convert",
    "[-f|--force] IN OUT",
    "      Loads IN and saves it to OUT: as plain text, one word per line, when OUT\n"
    "      ends in \".txt\" (in any case), encoded otherwise. An existing OUT is\n"
    "      replaced only when \"Overwrite OUT?\" is answered yes (or -f is given);\n"
    "      exit status 1 when it is not. IN - is standard input; OUT - writes the\n"
    "      encoded form to standard output.",
    Options,
    2,
    2,
    RunConvert};

}  // namespace ZarnelDic
