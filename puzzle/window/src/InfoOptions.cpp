#include "zarnel/window/InfoOptions.h"

#include <ostream>
#include <string_view>

#include "zarnel/window/GameOptions.h"

namespace U_Zarnel {

std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::ostream& Out) {
  if (argc != 2) return std::nullopt;
  const std::string_view Option = argv[1];
  if (Option == "-V" || Option == "--version") {
    Out << "zarnel (Zarnel) " << ZARNEL_VERSION << '\n';
    return 0;
  }
  if (Option == "-h" || Option == "--help") {
    Out << GameUsage << '\n'
        << "Complete ten three-letter word beginnings with ten letters, each used once.\n"
        << "Without arguments the game plays the puzzle of a printed calendar.\n"
        << "\n"
        << "  PUZZLE         play the puzzle file PUZZLE (\"-\" for standard input), as\n"
        << "                 zarnel-dic generate writes it\n"
        << "  --today        play today's puzzle, made from Full.Dic in the program's folder\n"
        << "                 and the common words of " ZARNEL_COMMON_LIST "\n"
        << "  -h, --help     show this help and exit\n"
        << "  -V, --version  show the version and exit\n"
        << "\n"
        << "A puzzle file that cannot be read or is refused is reported in an error box,\n"
        << "and the printed puzzle is played. An unknown option gives exit status 2.\n"
        << "\n"
        << "The word list is Full.Dic in the program's folder, or the one that Dic.ini there\n"
        << "names; where that folder cannot be written, a list picked by hand is remembered\n"
        << "in $XDG_CONFIG_HOME/zarnel/Dic.ini (~/.config/zarnel/Dic.ini), read first.\n"
        << "Exit status: 0 when the window was closed; 1 without a desktop; 2 for bad usage.\n";
    return 0;
  }
  return std::nullopt;
}

}  // namespace U_Zarnel
