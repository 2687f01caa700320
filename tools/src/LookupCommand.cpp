// lookup DIC WORD...: whether each word is in the list, and its attributes.
#include <optional>
#include <ostream>
#include <vector>

#include "Command.h"
#include "LoadedDic.h"
#include "MappedFile.h"
#include "StandardInput.h"
#include "zarnel/dictionary/FileBisect.h"

namespace ZarnelDic {

namespace {

// The answers for Words found in the file where it lies, with no load; none when one of them
// cannot be found so, and the list is loaded instead.
std::optional<std::vector<UDict::TBisectAnswer>> BisectedAnswers(
    const std::string& Operand, const std::vector<std::string>& Words) {
  if (Operand == StandardStream) return std::nullopt;
  const TMappedFile File(InputFileName(Operand));
  // A first byte that may begin a text: the load tells whether the list is one taken for the
  // encoded form.
  if (File.Bytes().empty() || static_cast<unsigned char>(File.Bytes().front()) >= 0xC0)
    return std::nullopt;
  std::vector<UDict::TBisectAnswer> answers;
  for (const std::string& word : Words) {
    const std::optional<UDict::TBisectAnswer> answer = UDict::BisectEncodedList(File.Bytes(), word);
    if (!answer) return std::nullopt;
    answers.push_back(*answer);
  }
  return answers;
}

std::vector<UDict::TBisectAnswer> LoadedAnswers(const std::string& Operand,
                                                const std::vector<std::string>& Words) {
  UDict::TDic Dic(false);
  LoadWordList(Dic, Operand);
  std::vector<UDict::TBisectAnswer> answers;
  for (const std::string& word : Words) {
    UDict::TBisectAnswer answer;
    answer.Found = Dic.LookupWord(word, answer.AttrA, answer.AttrB, answer.AttrC);
    answers.push_back(answer);
  }
  return answers;
}

TExitStatus RunLookup(const TInvocation& Call) {
  const auto& Operands = Call.Arguments.Operands;
  // A single operand is the word, looked up in the installed list.
  const bool Installed = Operands.size() == 1;
  const std::string List = Installed ? InstalledWordList() : Operands[0];
  const std::vector<std::string> Words(Operands.begin() + (Installed ? 0 : 1), Operands.end());
  const std::optional<std::vector<UDict::TBisectAnswer>> Bisected = BisectedAnswers(List, Words);
  const std::vector<UDict::TBisectAnswer> Answers =
      Bisected ? *Bisected : LoadedAnswers(List, Words);
  bool AnyMissing = false;
  for (std::size_t i = 0; i < Words.size(); ++i) {
    const UDict::TBisectAnswer& Answer = Answers[i];
    Call.Out << Words[i] << '\t' << (Answer.Found ? "found" : "missing");
    if (Answer.Found)
      Call.Out << (Answer.AttrA ? " A" : "") << (Answer.AttrB ? " B" : "")
               << (Answer.AttrC ? " C" : "");
    Call.Out << '\n';
    AnyMissing = AnyMissing || !Answer.Found;
  }
  return AnyMissing ? ExitNegative : ExitSuccess;
}

}  // namespace

const TCommand LookupCommand = {
    "lookup",
    "[DIC] WORD...",
    "      A line for each WORD (of either case): the word, a tab, and \"found\" or\n"
    "      \"missing\"; after \"found\" the word's attributes that are set, as \" A\", \" B\"\n"
    "      and \" C\". With one operand, that is the WORD. Exit status 1 when any\n"
    "      word is missing.",
    {},
    1,
    AnyNumber,
    RunLookup};

}  // namespace ZarnelDic
