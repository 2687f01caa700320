#include "zarnel/window/InfoOptions.h"

#include <ostream>

#include "zarnel/puzzle/Generator.h"
#include "zarnel/window/GameOptions.h"

namespace U_Zarnel {

namespace {

void PrintVersion(std::ostream& Out) {
  Out << "zarnel (Zarnel) " << ZARNEL_VERSION << '\n';
}

void PrintHelp(std::ostream& Out) {
  Out << GameUsage << '\n'
      << "Complete ten three-letter word beginnings with ten letters, each used once.\n"
      << "Without arguments the game plays the puzzle of a printed calendar.\n"
      << "\n"
      << "  PUZZLE         play the puzzle file PUZZLE (\"-\" for standard input), as\n"
      << "                 zarnel-dic generate writes it\n"
      << "  --today        play today's puzzle, made from Full.Dic in the program's folder\n"
      << "                 and the built-in common words; Monday and Tuesday are easy,\n"
      << "                 Wednesday and Thursday medium, Friday to Sunday hard\n"
      << "  --level LEVEL  (with --today) play today's puzzle at LEVEL, counted in the\n"
      << "                 rounds of a player who knows the words of scowl's size 50 or\n"
      << "                 less and the answers, each round placing every beginning with\n"
      << "                 one letter left and every letter with one beginning left:\n"
      << LevelBandsText(17, 25) << "  -h, --help     show this help and exit\n"
      << "  -V, --version  show the version and exit\n"
      << "\n"
      << "A puzzle file that cannot be read or is refused is reported in an error box,\n"
      << "and the printed puzzle is played. The help and the version take no other\n"
      << "argument, and no option but --level takes a value.\n"
      << "\n"
      << "The word list is Full.Dic in the program's folder, or the one that Dic.ini there\n"
      << "names; where that folder cannot be written, a list picked by hand is remembered\n"
      << "in $XDG_CONFIG_HOME/zarnel/Dic.ini (~/.config/zarnel/Dic.ini), read first.\n"
      << "Exit status: 0 when the window was closed; 1 without a desktop or the file\n"
      << "descriptors and memory to start; 2 for bad usage, or when the help or the\n"
      << "version cannot be written.\n";
}

}  // namespace

int AnswerInfoOption(TGameCommand::TAction Action, std::ostream& Out, std::ostream& Err) {
  if (Action == TGameCommand::TAction::ShowVersion) {
    PrintVersion(Out);
  } else {
    PrintHelp(Out);
  }
  if (Out.flush()) return 0;
  Err << "zarnel: Unable to write to standard output\n";
  return 2;
}

}  // namespace U_Zarnel
