#include "platform/ConsoleUi.h"

#include <unistd.h>

#include <iostream>
#include <string_view>

#include "platform/Strings.h"

namespace Platform {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

TConsoleUi::TConsoleUi(std::string programName)
    : TConsoleUi(std::move(programName), std::cin, std::cerr, isatty(STDIN_FILENO) == 1,
                 isatty(STDERR_FILENO) == 1) {}

TConsoleUi::TConsoleUi(std::string programName, std::istream& input, std::ostream& errors,
                       bool inputIsTerminal, bool errorsIsTerminal)
    : programName_(std::move(programName)),
      input_(input),
      errors_(errors),
      inputIsTerminal_(inputIsTerminal),
      errorsIsTerminal_(errorsIsTerminal) {}

void TConsoleUi::ShowMessage(const std::string& text) {
  errors_ << programName_ << ": " << text << '\n' << std::flush;
}

TModalResult TConsoleUi::Confirm(const std::string& text, TConfirmButtons buttons) {
  if (force_) return TModalResult::mrYes;
  if (inputIsTerminal_) return AskOnTerminal(text, buttons);
  // Say what was decided, so that a script's log shows why nothing happened.
  errors_ << programName_ << ": " << text << " no\n" << std::flush;
  return TModalResult::mrNo;
}

TModalResult TConsoleUi::AskOnTerminal(const std::string& text, TConfirmButtons buttons) {
  const bool hasCancel = buttons == TConfirmButtons::YesNoCancel;
  for (;;) {
    errors_ << programName_ << ": " << text << (hasCancel ? " [y/n/c] " : " [y/n] ") << std::flush;
    std::string line;
    if (!std::getline(input_, line)) {
      errors_ << '\n' << std::flush;
      return hasCancel ? TModalResult::mrCancel : TModalResult::mrNo;
    }
    const auto answer = LowerCase(Trim(line));
    if (answer == "y" || answer == "yes") return TModalResult::mrYes;
    if (answer == "n" || answer == "no") return TModalResult::mrNo;
    if (hasCancel && (answer == "c" || answer == "cancel")) return TModalResult::mrCancel;
  }
}

bool TConsoleUi::ExecuteOpenDialog(TOpenDialog&) {
  return false;
}

void TConsoleUi::ShowError(const std::string& text) {
  ShowMessage(text);
}

void TConsoleUi::Beep() {
  if (errorsIsTerminal_) errors_ << '\a' << std::flush;
}

void TConsoleUi::OpenUrl(const std::string&) {}

}  // namespace Platform
