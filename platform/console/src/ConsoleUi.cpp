/*
 * Carries on a tool's dialogue with its user over one input and one error stream. Confirm settles
 * a question in a fixed order: Force first, then the terminal through AskOnTerminal, and otherwise
 * a refusal written to the error stream. Each write is flushed at once, so a prompt is visible
 * before the read that waits for its answer.
 */
#include "zarnel/platform/ConsoleUi.h"

#include <unistd.h>

#include <iostream>
#include <string_view>

#include "zarnel/platform/Strings.h"

namespace Platform {

namespace {

// The result is a view into Text, so it must not outlive it. Blank text returns early, since
// substr would throw for a start of npos; " y\r" has first and last at 1, giving length 1, "y".
std::string_view Trim(std::string_view Text) {
  const auto first = Text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return Text.substr(first, Text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

TConsoleUi::TConsoleUi(std::string ProgramName)
    : TConsoleUi(std::move(ProgramName), std::cin, std::cerr, isatty(STDIN_FILENO) == 1,
                 isatty(STDERR_FILENO) == 1) {}

// The streams are kept by reference and must outlive this object.
TConsoleUi::TConsoleUi(std::string ProgramName, std::istream& Input, std::ostream& Errors,
                       bool InputIsTerminal, bool ErrorsIsTerminal)
    : ProgramName(std::move(ProgramName)),
      Input(Input),
      Errors(Errors),
      InputIsTerminal(InputIsTerminal),
      ErrorsIsTerminal(ErrorsIsTerminal) {}

void TConsoleUi::ShowMessage(const std::string& Text) {
  Errors << ProgramName << ": " << Text << '\n' << std::flush;
}

TModalResult TConsoleUi::Confirm(const std::string& Text, TConfirmButtons Buttons) {
  if (Force) return TModalResult::mrYes;
  if (InputIsTerminal) return AskOnTerminal(Text, Buttons);
  // Say what was decided, so that a script's log shows why nothing happened.
  Errors << ProgramName << ": " << Text << " no\n" << std::flush;
  return TModalResult::mrNo;
}

TModalResult TConsoleUi::AskOnTerminal(const std::string& Text, TConfirmButtons Buttons) {
  const bool hasCancel = Buttons == TConfirmButtons::YesNoCancel;
  for (;;) {
    Errors << ProgramName << ": " << Text << (hasCancel ? " [y/n/c] " : " [y/n] ") << std::flush;
    std::string line;
    // A last line without a line break still counts as an answer; getline fails only when nothing
    // is left to read.
    if (!std::getline(Input, line)) {
      Errors << '\n' << std::flush;
      return hasCancel ? TModalResult::mrCancel : TModalResult::mrNo;
    }
    const auto answer = LowerCase(Trim(line));
    if (answer == "y" || answer == "yes") return TModalResult::mrYes;
    if (answer == "n" || answer == "no") return TModalResult::mrNo;
    // Without Cancel, "c" falls through like an empty or unknown answer, and the question is asked
    // again.
    if (hasCancel && (answer == "c" || answer == "cancel")) return TModalResult::mrCancel;
  }
}

bool TConsoleUi::ExecuteOpenDialog(TOpenDialog&) {
  return false;
}

void TConsoleUi::ShowError(const std::string& Text) {
  ShowMessage(Text);
}

void TConsoleUi::Beep() {
  if (ErrorsIsTerminal) Errors << '\a' << std::flush;
}

void TConsoleUi::OpenUrl(const std::string&) {}

}  // namespace Platform
