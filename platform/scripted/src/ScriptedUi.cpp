#include "platform/ScriptedUi.h"

#include <stdexcept>
#include <utility>

namespace Platform {

namespace {

bool IsButtonOf(TModalResult answer, TConfirmButtons buttons) {
  switch (answer) {
    case TModalResult::mrYes:
    case TModalResult::mrNo:
      return true;
    case TModalResult::mrCancel:
      return buttons == TConfirmButtons::YesNoCancel;
    default:
      return false;
  }
}

}  // namespace

void TScriptedUi::QueueAnswer(TModalResult answer) {
  answers_.push_back(answer);
}

void TScriptedUi::QueueChosenFile(std::string fileName) {
  dialogResults_.emplace_back(std::move(fileName));
}

void TScriptedUi::QueueCancel() {
  dialogResults_.emplace_back(std::nullopt);
}

void TScriptedUi::ShowMessage(const std::string& text) {
  messages_.push_back(text);
  transcript_.push_back("message: " + text);
}

TModalResult TScriptedUi::Confirm(const std::string& text, TConfirmButtons buttons) {
  questions_.push_back({text, buttons});
  transcript_.push_back("question: " + text);
  if (answers_.empty()) throw std::logic_error("Unexpected question: " + text);
  const auto answer = answers_.front();
  answers_.pop_front();
  if (!IsButtonOf(answer, buttons))
    throw std::logic_error("The queued answer is no button of the question: " + text);
  return answer;
}

bool TScriptedUi::ExecuteOpenDialog(TOpenDialog& dialog) {
  dialogs_.push_back({dialog.Title, dialog.InitialDir, dialog.Filter, dialog.FileName});
  transcript_.push_back("dialog: " + dialog.Title);
  if (dialogResults_.empty()) throw std::logic_error("Unexpected open dialog: " + dialog.Title);
  auto result = std::move(dialogResults_.front());
  dialogResults_.pop_front();
  if (!result) return false;
  dialog.FileName = std::move(*result);
  return true;
}

void TScriptedUi::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  cursors_.push_back(cursor);
}

void TScriptedUi::ShowError(const std::string& text) {
  errors_.push_back(text);
  transcript_.push_back("error: " + text);
}

void TScriptedUi::Beep() {
  ++beeps_;
  transcript_.push_back("beep");
}

void TScriptedUi::OpenUrl(const std::string& url) {
  urls_.push_back(url);
  transcript_.push_back("url: " + url);
}

}  // namespace Platform
