// convert IN OUT: a word list saved in the other form (or the same), as the game saves it.
#include <unistd.h>

#include "Command.h"
#include "LoadedDic.h"
#include "SameFile.h"
#include "zarnel/dictionary/DicWriting.h"

namespace ZarnelDic {

namespace {

constexpr TOptionRule Options[] = {{"force", false, 'f'}};

TExitStatus RunConvert(const TInvocation& Call) {
  const auto& Operands = Call.Arguments.Operands;
  if (Operands[1].empty()) throw EUsageError("the output file name is empty");
  // Read whole before it is saved, a list may be saved over itself, but only when asked to.
  if (!Call.Arguments.Has("force"))
    RefuseOutputOverInput(Operands[1], {Operands[0]}, " (-f rewrites it)");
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
    "      exit status 1 when it is not. OUT the same file as IN is refused; with -f\n"
    "      IN is rewritten, once read whole. A file that may not be written, by its\n"
    "      mode, is refused, with -f too. IN - is standard input; OUT - writes the\n"
    "      encoded form to standard output.",
    Options,
    2,
    2,
    RunConvert};

}  // namespace ZarnelDic
