/*
 * Prints the help and version texts to the stream it is given. The general help puts the commands'
 * own entries between a fixed introduction and a fixed list of options and exit statuses, while
 * the help of one command is its entry alone. Both take the entry from the same helper, so a
 * command reads alike in either.
 */
#include "Usage.h"

#include <ostream>

#include "LoadedDic.h"

namespace ZarnelDic {

namespace {

void PrintSynopsis(std::ostream& Out, const TCommand& Command) {
  // Description is written as it stands, its indent and inner line breaks included, and the
  // newline added here ends it.
  Out << "  " << ProgramName << ' ' << Command.Name << ' ' << Command.Synopsis << '\n'
      << Command.Description << '\n';
}

}  // namespace

void PrintHelp(std::ostream& Out, std::span<const TCommand* const> Commands) {
  // InstalledWordList is called as the text is printed, so the help shows the path that match or
  // puzzle falls back on when DIC is left out.
  Out << "Usage: " << ProgramName << " COMMAND ARGUMENT...\n"
      << "Makes and checks the word lists of the Zarnel puzzle.\n"
      << "\n"
      << "A DIC is a word list in either form, told apart by the file's first byte:\n"
      << "  encoded     top bit set: one prefix-compressed entry per line;\n"
      << "  plain text  top bit clear: text, whose words are the runs of the letters\n"
      << "              a to z, of either case, lower-cased, sorted and encoded while\n"
      << "              loading. A line ends at LF or CR LF; a lone CR is dropped,\n"
      << "              joining what stands on either side of it; a byte 0x1A (Ctrl-Z)\n"
      << "              ends its line, and at the start of a line ends the text, so\n"
      << "              lists joined after one lose the words that follow it.\n"
      << "Where DIC is in brackets it may be left out, for the installed word list\n"
      << "  " << InstalledWordList() << "\n"
      << "A DIC of - is standard input. A pipe or a device is read once, to its end,\n"
      << "up to 512 MiB; a regular file has no such limit.\n"
      << "\n"
      << "Commands:\n";
  // Entries come in the caller's order, which for the tool is that of its Commands table; a
  // command added there appears here with no change.
  for (const TCommand* Command : Commands) PrintSynopsis(Out, *Command);
  // The options and statuses below are plain text, not drawn from the commands' option rules, so a
  // change to either has to be made here as well.
  Out << "\n"
      << "Options:\n"
      << "  -h, --help     show this help, or after a command that command's, and exit\n"
      << "  -V, --version  show the version and exit\n"
      << "  -f, --force    (convert) answer yes to \"Overwrite OUT?\"\n"
      << "  --common LIST  (generate) the common words of the solutions, instead of the\n"
      << "                 built-in ones\n"
      << "  --seed N       (generate) the puzzle of seed N, 0 to 2^64 - 1\n"
      << "  --date DATE    (generate) the puzzle of DATE, YYYY-MM-DD; default today\n"
      << "  --level LEVEL  (generate) easy, medium or hard; default the date's weekday's,\n"
      << "                 or medium for a seed\n"
      << "  -o, --output FILE\n"
      << "                 (generate) write the puzzle file to FILE\n"
      << "  --             end the options: what follows are operands, even \"-x\"\n"
      << "\n"
      << "Questions are asked on the terminal; without one they are answered no.\n"
      << "Messages go to the error stream, prefixed \"" << ProgramName << ": \".\n"
      << "\n"
      << "Exit status: 0 done; 1 the answer is no (a word missing, a faulty line, no\n"
      << "solution, an overwrite refused); 2 bad usage or a file that could not be read or\n"
      << "written.\n";
}

void PrintCommandHelp(std::ostream& Out, const TCommand& Command) {
  Out << "Usage:\n";
  PrintSynopsis(Out, Command);
}

void PrintVersion(std::ostream& Out) {
  Out << ProgramName << " (Zarnel) " << ZARNEL_VERSION << '\n';
}

}  // namespace ZarnelDic
