#include "window/InfoOptions.h"

#include <ostream>
#include <string_view>

namespace U_Zarnel {

std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::ostream& Out) {
  if (argc != 2) return std::nullopt;
  const std::string_view Option = argv[1];
  if (Option == "-V" || Option == "--version") {
    Out << "zarnel (Zarnel) " << ZARNEL_VERSION << '\n';
    return 0;
  }
  if (Option == "-h" || Option == "--help") {
    Out << "Usage: zarnel [-h|--help] [-V|--version]\n"
        << "Complete ten three-letter word beginnings with ten letters, each used once.\n"
        << "\n"
        << "Options:\n"
        << "  -h, --help     show this help and exit\n"
        << "  -V, --version  show the version and exit\n"
        << "\n"
        << "The word list is Full.Dic in the program's folder, or the one that Dic.ini there\n"
        << "names. Exit status: 0 when the window was closed; 1 without a desktop.\n";
    return 0;
  }
  return std::nullopt;
}

}  // namespace U_Zarnel
