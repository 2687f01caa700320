// The user-facing services the dictionary and the puzzle need from a desktop: message and
// confirmation boxes, the open-file dialog, the screen cursor, the beep, opening a web page and
// the application's error box. The library code calls the free functions below; which back end
// answers them (Qt for the program, scripted for tests, console for the command-line tool) is
// chosen once at start-up with SetUiBackend.
#pragma once

#include <string>

namespace Platform {

// The answer of a modal box. Closing a confirmation box counts as Cancel; Escape counts as
// Cancel, or as No in a box that has no Cancel button.
enum class TModalResult { mrNone, mrOk, mrYes, mrNo, mrCancel };

// The button sets of a confirmation box.
enum class TConfirmButtons { YesNoCancel, YesNo };

enum class TCursor { crDefault, crHourGlass, crHandPoint };

// A file-open dialog's settings. They stay from one Execute to the next: after a cancel FileName
// still holds the name chosen last (empty if none ever was), and FilterIndex the entry chosen last.
struct TOpenDialog {
  std::string Title;
  // Pairs of description and pattern separated by '|': "Text files (*.txt)|*.txt|Any file|*.*".
  std::string Filter;
  std::string DefaultExt;
  std::string InitialDir;
  std::string FileName;
  int FilterIndex = 1;  // 1-based, as the filter's entries are counted

  // Shows the dialog modally; true when the user chose a file, whose full name is then FileName.
  bool Execute();
};

class UiBackend {
 public:
  virtual ~UiBackend() = default;

  // A modal box with one OK button, captioned with the application's title.
  virtual void ShowMessage(const std::string& Text) = 0;
  // A modal confirmation box (caption "Confirm", question icon).
  virtual TModalResult Confirm(const std::string& Text, TConfirmButtons Buttons) = 0;
  // Shows the dialog; on a choice stores the full name in dialog.FileName and returns true.
  virtual bool ExecuteOpenDialog(TOpenDialog& Dialog) = 0;
  virtual TCursor Cursor() const = 0;
  virtual void SetCursor(TCursor Cursor) = 0;
  // The application's standard error box, for an error that ended an operation.
  virtual void ShowError(const std::string& Text) = 0;
  virtual void Beep() = 0;
  // Opens a web page with the desktop's handler; a failure is ignored.
  virtual void OpenUrl(const std::string& Url) = 0;
};

// Chooses the back end; the caller keeps it alive while it is in use.
void SetUiBackend(UiBackend& Backend);
// The back end chosen; throws std::logic_error when none was.
UiBackend& Ui();
// Chooses backend, or none for nullptr, and gives the one chosen before (nullptr if none was), so
// that a test can put back what it found.
UiBackend* ExchangeUiBackend(UiBackend* Backend);

void ShowMessage(const std::string& Text);
TModalResult MessageDlgConfirm(const std::string& Text, TConfirmButtons Buttons);

// The screen's cursor, read and set, as a busy cursor around a long operation needs it.
struct Screen {
  static TCursor Cursor() { return Ui().Cursor(); }
  static void SetCursor(TCursor Cursor) { Ui().SetCursor(Cursor); }
};

}  // namespace Platform
