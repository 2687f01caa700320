// A user-interface back end for tests: it answers from queues filled beforehand and records
// everything it is asked to show. A question or dialog that finds its queue empty throws
// std::logic_error, so a test notices a box it did not expect.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"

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
  void QueueAnswer(TModalResult answer);
  // The next open dialog chooses fileName.
  void QueueChosenFile(std::string fileName);
  // The next open dialog is cancelled.
  void QueueCancel();

  std::size_t PendingAnswers() const { return answers_.size(); }
  std::size_t PendingDialogs() const { return dialogResults_.size(); }

  const std::vector<std::string>& Messages() const { return messages_; }
  const std::vector<TShownQuestion>& Questions() const { return questions_; }
  const std::vector<TShownDialog>& Dialogs() const { return dialogs_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& Urls() const { return urls_; }
  // Every cursor set, in order.
  const std::vector<TCursor>& CursorHistory() const { return cursors_; }
  int Beeps() const { return beeps_; }
  // One line per event in the order shown, for tests that care about the order across kinds:
  // "message: ...", "question: ...", "dialog: <title>", "error: ...", "beep", "url: ...".
  const std::vector<std::string>& Transcript() const { return transcript_; }

  void ShowMessage(const std::string& text) override;
  TModalResult Confirm(const std::string& text, TConfirmButtons buttons) override;
  bool ExecuteOpenDialog(TOpenDialog& dialog) override;
  TCursor Cursor() const override { return cursor_; }
  void SetCursor(TCursor cursor) override;
  void ShowError(const std::string& text) override;
  void Beep() override;
  void OpenUrl(const std::string& url) override;

 private:
  std::deque<TModalResult> answers_;
  std::deque<std::optional<std::string>> dialogResults_;  // nullopt: cancel
  std::vector<std::string> messages_;
  std::vector<TShownQuestion> questions_;
  std::vector<TShownDialog> dialogs_;
  std::vector<std::string> errors_;
  std::vector<std::string> urls_;
  std::vector<TCursor> cursors_;
  std::vector<std::string> transcript_;
  TCursor cursor_ = TCursor::crDefault;
  int beeps_ = 0;
};

// A TScriptedUi that is the chosen back end for its lifetime; it puts back the one it found.
class TScopedScriptedUi : public TScriptedUi {
 public:
  TScopedScriptedUi() : previous_(ExchangeUiBackend(this)) {}
  ~TScopedScriptedUi() override { ExchangeUiBackend(previous_); }
  TScopedScriptedUi(const TScopedScriptedUi&) = delete;
  TScopedScriptedUi& operator=(const TScopedScriptedUi&) = delete;

 private:
  UiBackend* previous_;
};

}  // namespace Platform
