#include "platform/qt/QtUi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <utility>

#include "platform/qt/FileDialogFilter.h"
#include "platform/qt/Text.h"

namespace Platform {

namespace {

// A confirmation box that tells closing it apart from Escape: both end it through its escape
// button, but only Escape means No in a box without Cancel.
class TConfirmBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool Closed() const { return closed_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    closed_ = true;
    QMessageBox::closeEvent(event);
  }

 private:
  bool closed_ = false;
};

void ShowBox(QMessageBox::Icon icon, const QString& title, const std::string& text) {
  QMessageBox box(icon, title, MessageText(text), QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

Qt::CursorShape CursorShape(TCursor cursor) {
  switch (cursor) {
    case TCursor::crHourGlass:
      return Qt::WaitCursor;
    case TCursor::crHandPoint:
      return Qt::PointingHandCursor;
    case TCursor::crDefault:
      break;
  }
  return Qt::ArrowCursor;
}

// The file dialog's default suffix from a default extension such as "*.dic" or ".dic".
QString DefaultSuffix(const std::string& defaultExt) {
  QString suffix = ToQString(defaultExt);
  while (suffix.startsWith(QLatin1Char('*')) || suffix.startsWith(QLatin1Char('.'))) {
    suffix.remove(0, 1);
  }
  return suffix;
}

// The position of the dialog's chosen filter among nameFilters, or -1. With the filters' details
// hidden, the dialog may name its choice by the description alone.
qsizetype NameFilterIndex(const QStringList& nameFilters, const QString& chosen) {
  for (qsizetype i = 0; i < nameFilters.size(); ++i) {
    if (nameFilters[i] == chosen || nameFilters[i].startsWith(chosen + QStringLiteral(" ("))) {
      return i;
    }
  }
  return -1;
}

}  // namespace

TQtUi::TQtUi(QString title) : title_(std::move(title)) {}

void TQtUi::ShowMessage(const std::string& text) {
  ShowBox(QMessageBox::NoIcon, title_, text);
}

void TQtUi::ShowError(const std::string& text) {
  ShowBox(QMessageBox::Critical, title_, text);
}

TModalResult TQtUi::Confirm(const std::string& text, TConfirmButtons buttons) {
  const bool withCancel = buttons == TConfirmButtons::YesNoCancel;
  QMessageBox::StandardButtons shown = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) shown |= QMessageBox::Cancel;
  TConfirmBox box(QMessageBox::Question, QStringLiteral("Confirm"), MessageText(text), shown,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
  box.exec();
  if (box.Closed()) return TModalResult::mrCancel;
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
      return TModalResult::mrYes;
    case QMessageBox::No:
      return TModalResult::mrNo;
    default:
      return TModalResult::mrCancel;
  }
}

bool TQtUi::ExecuteOpenDialog(TOpenDialog& dialog) {
  QFileDialog fileDialog(QApplication::activeWindow(), ToQString(dialog.Title),
                         ToQString(dialog.InitialDir));
  // Qt's own dialog on every desktop: it shows the filter's descriptions as written and returns
  // a typed name whether or not its file exists.
  fileDialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
  fileDialog.setFileMode(QFileDialog::AnyFile);
  fileDialog.setDefaultSuffix(DefaultSuffix(dialog.DefaultExt));
  const QStringList nameFilters = ToQtNameFilters(dialog.Filter);
  fileDialog.setNameFilters(nameFilters);
  if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= nameFilters.size()) {
    fileDialog.selectNameFilter(nameFilters[dialog.FilterIndex - 1]);
  }
  if (!dialog.FileName.empty()) fileDialog.selectFile(ToQString(dialog.FileName));

  if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) return false;
  dialog.FileName = FromQString(fileDialog.selectedFiles().first());
  const qsizetype chosenFilter = NameFilterIndex(nameFilters, fileDialog.selectedNameFilter());
  if (chosenFilter >= 0) dialog.FilterIndex = static_cast<int>(chosenFilter) + 1;
  return true;
}

void TQtUi::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  if (cursor_ != TCursor::crDefault) QApplication::restoreOverrideCursor();
  if (cursor != TCursor::crDefault) QApplication::setOverrideCursor(CursorShape(cursor));
  cursor_ = cursor;
}

void TQtUi::Beep() {
  QApplication::beep();
}

void TQtUi::OpenUrl(const std::string& url) {
  QDesktopServices::openUrl(QUrl(ToQString(url)));
}

}  // namespace Platform
