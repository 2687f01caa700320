// A user-interface back end for tests: it answers from queues filled beforehand and records
// everything it is asked to show. A question or dialog that finds its queue empty throws
// std::logic_error, so a test notices a box it did not expect.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "zarnel/platform/Ui.h"

namespace Platform {

struct TShownQuestion {
  std::string Text;
  TConfirmButtons Buttons;
  bool operator==(const TShownQuestion&) const = default;
};

// The dialog's settings at the moment it was shown.
struct TShownDialog {
  std::string Title;
  std::string InitialDir;
  std::string Filter;
  std::string FileName;
};

class TScriptedUi : public UiBackend {
 public:
  // The answer to the next confirmation box; it must be one of that box's buttons.
  void QueueAnswer(TModalResult Answer);
  // The next open dialog chooses fileName.
  void QueueChosenFile(std::string FileName);
  // The next open dialog is cancelled.
  void QueueCancel();

  std::size_t PendingAnswers() const { return Answers.size(); }
  std::size_t PendingDialogs() const { return DialogResults.size(); }

  const std::vector<std::string>& Messages() const { return ShownMessages; }
  const std::vector<TShownQuestion>& Questions() const { return AskedQuestions; }
  const std::vector<TShownDialog>& Dialogs() const { return ShownDialogs; }
  const std::vector<std::string>& Errors() const { return ShownErrors; }
  const std::vector<std::string>& Urls() const { return OpenedUrls; }
  // Every cursor set, in order.
  const std::vector<TCursor>& CursorHistory() const { return Cursors; }
  int Beeps() const { return BeepCount; }
  // One line per event in the order shown, for tests that care about the order across kinds:
  // "message: ...", "question: ...", "dialog: <title>", "error: ...", "beep", "url: ...".
  const std::vector<std::string>& Transcript() const { return EventLog; }

  void ShowMessage(const std::string& Text) override;
  TModalResult Confirm(const std::string& Text, TConfirmButtons Buttons) override;
  bool ExecuteOpenDialog(TOpenDialog& Dialog) override;
  TCursor Cursor() const override { return ShownCursor; }
  void SetCursor(TCursor Cursor) override;
  void ShowError(const std::string& Text) override;
  void Beep() override;
  void OpenUrl(const std::string& Url) override;

 private:
  std::deque<TModalResult> Answers;
  std::deque<std::optional<std::string>> DialogResults;  // nullopt: cancel
  std::vector<std::string> ShownMessages;
  std::vector<TShownQuestion> AskedQuestions;
  std::vector<TShownDialog> ShownDialogs;
  std::vector<std::string> ShownErrors;
  std::vector<std::string> OpenedUrls;
  std::vector<TCursor> Cursors;
  std::vector<std::string> EventLog;
  TCursor ShownCursor = TCursor::crDefault;
  int BeepCount = 0;
};

// A TScriptedUi that is the chosen back end for its lifetime; it puts back the one it found.
class TScopedScriptedUi : public TScriptedUi {
 public:
  TScopedScriptedUi() : Previous(ExchangeUiBackend(this)) {}
  ~TScopedScriptedUi() override { ExchangeUiBackend(Previous); }
  TScopedScriptedUi(const TScopedScriptedUi&) = delete;
  TScopedScriptedUi& operator=(const TScopedScriptedUi&) = delete;

 private:
  UiBackend* Previous;
};

}  // namespace Platform
