// A user-interface back end for command-line tools. Messages and errors go to the error stream as
// "<program>: <text>". A confirmation is asked on the terminal when the input is one (y, n or c;
// the end of the input counts as Cancel, or as No where there is no Cancel) and is answered No
// otherwise; with Force set every confirmation is answered Yes without asking. There is no file
// dialog, so ExecuteOpenDialog answers as if it was cancelled.
#pragma once

#include <iosfwd>
#include <string>

#include "zarnel/platform/Ui.h"

namespace Platform {

class TConsoleUi : public UiBackend {
 public:
  // Standard input and standard error, each a terminal or not as the system tells.
  explicit TConsoleUi(std::string ProgramName);
  TConsoleUi(std::string ProgramName, std::istream& Input, std::ostream& Errors,
             bool InputIsTerminal, bool ErrorsIsTerminal);

  void SetForce(bool On) { Force = On; }

  void ShowMessage(const std::string& Text) override;
  TModalResult Confirm(const std::string& Text, TConfirmButtons Buttons) override;
  bool ExecuteOpenDialog(TOpenDialog& Dialog) override;
  TCursor Cursor() const override { return ShownCursor; }
  void SetCursor(TCursor Cursor) override { ShownCursor = Cursor; }
  void ShowError(const std::string& Text) override;
  // The terminal's bell, when the error stream is a terminal.
  void Beep() override;
  void OpenUrl(const std::string& Url) override;

 private:
  TModalResult AskOnTerminal(const std::string& Text, TConfirmButtons Buttons);

  std::string ProgramName;
  std::istream& Input;
  std::ostream& Errors;
  bool InputIsTerminal;
  bool ErrorsIsTerminal;
  bool Force = false;
  TCursor ShownCursor = TCursor::crDefault;
};

}  // namespace Platform
