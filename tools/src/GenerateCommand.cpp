// generate [DIC]: a new puzzle file, the same for everyone with the same lists and seed or date.
#include <ostream>

#include "ByteOrderMark.h"
#include "Command.h"
#include "LoadedDic.h"
#include "OutputFile.h"
#include "SameFile.h"
#include "StandardInput.h"
#include "zarnel/platform/TextFile.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/PuzzleFile.h"
#include "zarnel/puzzle/PuzzleRequest.h"

namespace ZarnelDic {

namespace {

// True marks an option that takes a value, and the letter is its short form: -o FILE stands for
// --output FILE, -f for --force.
constexpr TOptionRule Options[] = {{"common", true}, {"seed", true},        {"date", true},
                                   {"level", true},  {"output", true, 'o'}, {"force", false, 'f'}};

// The request of the options, a fault in it named by its option.
U_Zarnel::TPuzzleRequest RequestOption(const TArguments& Arguments) {
  // An option left out is passed on as an empty optional, not as an empty text, so the reader can
  // tell the two apart.
  const U_Zarnel::TRequestTexts Texts{.Seed = Arguments.Value("seed"),
                                      .Date = Arguments.Value("date"),
                                      .Level = Arguments.Value("level")};
  try {
    return U_Zarnel::ReadPuzzleRequest(Texts, U_Zarnel::Today());
  } catch (const U_Zarnel::EPuzzleRequestError& Error) {
    // The field name is joined to the dashes as it stands, so it has to be spelled like the option
    // for the message to name one the user can type.
    throw EUsageError("--" + Error.Field() + " " + Error.what());
  }
}

// A list as messages name it.
std::string ListName(const std::string& Kind, const std::string& Operand) {
  // The operand "-" gives "the word list on standard input", and a file X gives "the word list X".
  return Operand == StandardStream ? Kind + " on standard input" : Kind + " " + Operand;
}

// Goes from the cheap checks to the costly work: arguments, then the question about overwriting,
// then loading the lists and making the puzzle. The lines are written last, when the whole puzzle
// exists, so a list that fails to load leaves an existing output file as it was. Wrong usage
// leaves by an exception, a refused overwrite by ExitNegative.
TExitStatus RunGenerate(const TInvocation& Call) {
  const TArguments& Arguments = Call.Arguments;
  if (Arguments.Value("seed") && Arguments.Value("date"))
    throw EUsageError("--seed and --date cannot both be given");
  const auto Output = Arguments.Value("output");
  // An empty name is a fault, while no --output at all means standard output; the optional keeps
  // the two cases apart.
  if (Output && Output->empty()) throw EUsageError("the output file name is empty");
  const auto List = Arguments.Value("common");
  // Settled before the checks below, so that the installed list, used when DIC is left out, is
  // also guarded against being the output file.
  const std::string DicName = WordListOperand(Arguments.Operands);
  // Both would draw on the same stream, and the first read to its end would leave nothing for the
  // second. Without --common, List is empty and equals no name, so the test is then false.
  if (List == StandardStream && DicName == StandardStream)
    throw EUsageError("DIC and LIST cannot both be standard input");
  // A puzzle file saved over a word list it was made from would leave no list to make it again.
  RefuseOutputOverInput(Output.value_or(std::string(StandardStream)),
                        {DicName, List.value_or(DicName)});
  // Read before the overwrite question, so that a wrong seed, date or level is reported without
  // the user having to answer first.
  const U_Zarnel::TPuzzleRequest Request = RequestOption(Arguments);
  // Asked before the puzzle is made, as convert asks before it writes: a no leaves the file.
  if (Output && !OverwriteConfirmed(Call.Console, *Output)) return ExitNegative;

  UDict::TDic Dic(false);
  // Throws when no list could be loaded, so the word check below is made only from a loaded one.
  LoadWordList(Dic, DicName);
  U_Zarnel::TGeneratorWords Words{.Common = U_Zarnel::BuiltInCommonWords(),
                                  .IsValidWord = U_Zarnel::WordCheckOf(Dic),
                                  .WordListName = ListName("the word list", DicName)};
  if (List) {
    // Reading special files as streams lets a pipe serve as LIST, as well as standard input.
    const std::string Text = Platform::ReadWholeFile(
        InputFileName(*List), {.SpecialFiles = Platform::TSpecialFiles::ReadAsStream});
    Words.CommonListName = ListName("the common list", *List);
    // The warning does not stop the command: the text is used as it was read, mark included.
    if (const auto Warning = ByteOrderMarkWarning(Text, Words.CommonListName))
      Call.Console.ShowMessage(*Warning);
    // Takes the place of the built-in words set above; the two lists are not merged.
    Words.Common = U_Zarnel::CommonWordsOfList(Text);
  }
  // The dated answers beside a word list were made from it and the built-in lists alone.
  if (!List && DicName != StandardStream)
    Words.DatedAnswers = U_Zarnel::DatedAnswersBeside(DicName);
  // DatedAnswers keeps its default here when a LIST is given, and also when DIC is standard input,
  // which has no file for the answers to lie beside.
  const U_Zarnel::TGeneratedPuzzle Made = U_Zarnel::MakeRequestedPuzzle(Words, Request);
  // A fault in the dated answers is only a notice: the puzzle has been made all the same, and the
  // command goes on to write it and return success.
  if (!Made.DatedAnswersFault.empty()) {
    Call.Console.ShowMessage(Made.DatedAnswersFault +
                             "; the puzzle was made from 1 January instead, which takes longer");
  }
  const std::vector<std::string> Lines =
      U_Zarnel::PuzzleFileLines(Made.Puzzle, {U_Zarnel::DifficultyNote(Made)});
  if (Output && *Output != StandardStream) {
    Platform::SaveLines(*Output, Lines);
  } else {
    // Reached both without --output and with "-". Each line is given CR LF here, whatever line end
    // the platform itself uses.
    for (const std::string& Line : Lines) Call.Out << Line << "\r\n";
  }
  return ExitSuccess;
}

// The level bands come from the generator's own, so that the help cannot tell another story.
std::string GenerateDescription() {
  // The text is joined between two literals with nothing added, so it has to end its own last
  // line, or the closing sentence would run on from it.
  const std::string Bands = U_Zarnel::LevelBandsText(8, 16);
  return std::string(
             "      Makes a puzzle file for the game (standard output, or FILE with -o): ten\n"
             "      beginnings and ten letters whose only solution under the game's rule with\n"
             "      DIC (a word counts when DIC holds it; DORK always counts) is ten common\n"
             "      four-letter words, as the puzzle command proves. The common words are\n"
             "      built in (the project's reviewed list of words of scowl's size 35 or\n"
             "      less that a family paper prints); LIST replaces them:\n"
             "      plain text, one word a line, optionally followed by a space and its size;\n"
             "      only lines of four small letters count, less Roman numerals and words\n"
             "      without a vowel, so that names, possessives and abbreviations stay out.\n"
             "      No answer is on the project's block list, and no beginning would make a\n"
             "      word of it with one of the letters.\n"
             "      The puzzle of DATE, YYYY-MM-DD (default today), is titled \"Puzzle of 26\n"
             "      December 2026, hard\"; it shares no answer with the six days before it,\n"
             "      and no word is an answer on more than three days of a year. That of --seed\n"
             "      is titled \"Puzzle N, medium\". The same lists and the same seed or date\n"
             "      give the same file on every machine. A LIST or DIC of - is standard input,\n"
             "      a FILE of - standard output. A FILE that is DIC or LIST, or that may not\n"
             "      be written by its mode, is refused before anything is written; an\n"
             "      existing FILE is replaced only when \"Overwrite FILE?\" is answered yes\n"
             "      (or -f is given), exit status 1 when it is not.\n"
             "      LEVEL is easy, medium or hard; a date's default follows the week (Monday\n"
             "      and Tuesday easy, Wednesday and Thursday medium, Friday to Sunday hard), a\n"
             "      seed's is medium. A dead end is a word that fits but is not in the\n"
             "      solution. A level counts the rounds of a player who knows the words of\n"
             "      scowl's size 50 or less and the answers, and in each round places every\n"
             "      beginning with one letter left and every letter with one beginning left:\n") +
         Bands +
         std::string(
             "      The file's comment line gives these figures, and its Level key names the\n"
             "      level.");
}

// Must stay above GenerateCommand, which is initialized from it: objects of one source file are
// initialized in the order of their definitions. The text is built during static initialization,
// so LevelBandsText must not rely on anything set up in main.
const std::string GenerateHelp = GenerateDescription();

}  // namespace

// The 0 and 1 are the fewest and the most operands: DIC may be left out, and there is no second
// one.
const TCommand GenerateCommand = {
    "generate",
    "[--common LIST] [--seed N | --date DATE] [--level LEVEL] [-f] [-o FILE] [DIC]",
    GenerateHelp,
    Options,
    0,
    1,
    RunGenerate};

}  // namespace ZarnelDic
