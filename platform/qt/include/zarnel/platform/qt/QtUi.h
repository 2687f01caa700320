// The user-interface services on Qt Widgets: modal message, confirmation and error boxes, Qt's
// own open-file dialog, the override cursor, the desktop's beep and its URL handler. The boxes are
// ordinary modal widgets, so a test can find them with QApplication::activeModalWidget().
#pragma once

#include <QString>

#include "zarnel/platform/Ui.h"

namespace Platform {

class TQtUi : public UiBackend {
 public:
  // title: the caption of message and error boxes.
  explicit TQtUi(QString Title);

  void ShowMessage(const std::string& Text) override;
  TModalResult Confirm(const std::string& Text, TConfirmButtons Buttons) override;
  bool ExecuteOpenDialog(TOpenDialog& Dialog) override;
  TCursor Cursor() const override { return ShownCursor; }
  void SetCursor(TCursor Cursor) override;
  void ShowError(const std::string& Text) override;
  void Beep() override;
  void OpenUrl(const std::string& Url) override;

 private:
  QString Title;
  TCursor ShownCursor = TCursor::crDefault;
};

}  // namespace Platform
