// The user-interface services on Qt Widgets: modal message, confirmation and error boxes, Qt's
// own open-file dialog, the override cursor, the desktop's beep and its URL handler. The boxes are
// ordinary modal widgets, so a test can find them with QApplication::activeModalWidget().
#pragma once

#include <QString>

#include "platform/Ui.h"

namespace Platform {

class TQtUi : public UiBackend {
 public:
  // title: the caption of message and error boxes.
  explicit TQtUi(QString title);

  void ShowMessage(const std::string& text) override;
  TModalResult Confirm(const std::string& text, TConfirmButtons buttons) override;
  bool ExecuteOpenDialog(TOpenDialog& dialog) override;
  TCursor Cursor() const override { return cursor_; }
  void SetCursor(TCursor cursor) override;
  void ShowError(const std::string& text) override;
  void Beep() override;
  void OpenUrl(const std::string& url) override;

 private:
  QString title_;
  TCursor cursor_ = TCursor::crDefault;
};

}  // namespace Platform
