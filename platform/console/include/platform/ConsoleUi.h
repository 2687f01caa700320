// A user-interface back end for command-line tools. Messages and errors go to the error stream as
// "<program>: <text>". A confirmation is asked on the terminal when the input is one (y, n or c;
// the end of the input counts as Cancel, or as No where there is no Cancel) and is answered No
// otherwise; with Force set every confirmation is answered Yes without asking. There is no file
// dialog, so ExecuteOpenDialog answers as if it was cancelled.
#pragma once

#include <iosfwd>
#include <string>

#include "platform/Ui.h"

namespace Platform {

class TConsoleUi : public UiBackend {
 public:
  // Standard input and standard error, each a terminal or not as the system tells.
  explicit TConsoleUi(std::string programName);
  TConsoleUi(std::string programName, std::istream& input, std::ostream& errors,
             bool inputIsTerminal, bool errorsIsTerminal);

  void SetForce(bool force) { force_ = force; }

  void ShowMessage(const std::string& text) override;
  TModalResult Confirm(const std::string& text, TConfirmButtons buttons) override;
  bool ExecuteOpenDialog(TOpenDialog& dialog) override;
  TCursor Cursor() const override { return cursor_; }
  void SetCursor(TCursor cursor) override { cursor_ = cursor; }
  void ShowError(const std::string& text) override;
  // The terminal's bell, when the error stream is a terminal.
  void Beep() override;
  void OpenUrl(const std::string& url) override;

 private:
  TModalResult AskOnTerminal(const std::string& text, TConfirmButtons buttons);

  std::string programName_;
  std::istream& input_;
  std::ostream& errors_;
  bool inputIsTerminal_;
  bool errorsIsTerminal_;
  bool force_ = false;
  TCursor cursor_ = TCursor::crDefault;
};

}  // namespace Platform
