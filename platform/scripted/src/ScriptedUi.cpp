/*
 * Plays the user from two separate first-in, first-out queues, one for confirmations and one for
 * open dialogs. Each request is recorded before its queue is read, so the record also holds the
 * request that throws. Events go both into a list or counter of their kind and into the shared
 * EventLog, except cursor changes, which stay out of the log.
 */
#include "zarnel/platform/ScriptedUi.h"

#include <stdexcept>
#include <utility>

namespace Platform {

namespace {

// Yes and No belong to both kinds of box, Cancel only to YesNoCancel; other results are refused.
bool IsButtonOf(TModalResult Answer, TConfirmButtons Buttons) {
  switch (Answer) {
    case TModalResult::mrYes:
    case TModalResult::mrNo:
      return true;
    case TModalResult::mrCancel:
      return Buttons == TConfirmButtons::YesNoCancel;
    default:
      return false;
  }
}

}  // namespace

void TScriptedUi::QueueAnswer(TModalResult Answer) {
  Answers.push_back(Answer);
}

// Files and cancels share one queue, so dialogs meet them in the order they were queued.
void TScriptedUi::QueueChosenFile(std::string FileName) {
  DialogResults.emplace_back(std::move(FileName));
}

void TScriptedUi::QueueCancel() {
  DialogResults.emplace_back(std::nullopt);
}

void TScriptedUi::ShowMessage(const std::string& Text) {
  ShownMessages.push_back(Text);
  EventLog.push_back("message: " + Text);
}

TModalResult TScriptedUi::Confirm(const std::string& Text, TConfirmButtons Buttons) {
  AskedQuestions.push_back({Text, Buttons});
  EventLog.push_back("question: " + Text);
  if (Answers.empty()) throw std::logic_error("Unexpected question: " + Text);
  const auto answer = Answers.front();
  // The answer leaves the queue before it is checked, so one that does not fit is used up too.
  Answers.pop_front();
  if (!IsButtonOf(answer, Buttons))
    throw std::logic_error("The queued answer is no button of the question: " + Text);
  return answer;
}

bool TScriptedUi::ExecuteOpenDialog(TOpenDialog& Dialog) {
  // Copied before the chosen name overwrites FileName, so the record keeps what the caller passed
  // in.
  ShownDialogs.push_back({Dialog.Title, Dialog.InitialDir, Dialog.Filter, Dialog.FileName});
  EventLog.push_back("dialog: " + Dialog.Title);
  if (DialogResults.empty()) throw std::logic_error("Unexpected open dialog: " + Dialog.Title);
  auto result = std::move(DialogResults.front());
  DialogResults.pop_front();
  // A cancel leaves the caller's dialog unchanged; a choice changes FileName alone, not the filter
  // index.
  if (!result) return false;
  Dialog.FileName = std::move(*result);
  return true;
}

void TScriptedUi::SetCursor(TCursor Cursor) {
  ShownCursor = Cursor;
  // Setting the same cursor again still adds an entry.
  Cursors.push_back(Cursor);
}

void TScriptedUi::ShowError(const std::string& Text) {
  ShownErrors.push_back(Text);
  EventLog.push_back("error: " + Text);
}

void TScriptedUi::Beep() {
  ++BeepCount;
  EventLog.push_back("beep");
}

void TScriptedUi::OpenUrl(const std::string& Url) {
  OpenedUrls.push_back(Url);
  EventLog.push_back("url: " + Url);
}

}  // namespace Platform
