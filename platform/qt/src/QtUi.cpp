#include "zarnel/platform/qt/QtUi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <utility>

#include "zarnel/platform/qt/FileDialogFilter.h"
#include "zarnel/platform/qt/Text.h"

namespace Platform {

namespace {

// A confirmation box that tells closing it apart from Escape: both end it through its escape
// button, but only Escape means No in a box without Cancel.
class TConfirmBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool Closed() const { return ClosedByWindow; }

 protected:
  void closeEvent(QCloseEvent* Event) override {
    ClosedByWindow = true;
    QMessageBox::closeEvent(Event);
  }

 private:
  bool ClosedByWindow = false;
};

void ShowBox(QMessageBox::Icon Icon, const QString& Title, const std::string& Text) {
  QMessageBox box(Icon, Title, MessageText(Text), QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

Qt::CursorShape CursorShape(TCursor Cursor) {
  switch (Cursor) {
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
QString DefaultSuffix(const std::string& DefaultExt) {
  QString suffix = ToQString(DefaultExt);
  while (suffix.startsWith(QLatin1Char('*')) || suffix.startsWith(QLatin1Char('.'))) {
    suffix.remove(0, 1);
  }
  return suffix;
}

// A chosen name without an extension takes the default one, unless a file of that very name
// exists: Qt's own default suffix would turn the word list /usr/share/dict/words, picked in the
// dialog, into a words.dic that is not there.
QString WithDefaultSuffix(const QString& Chosen, const QString& Suffix) {
  const QFileInfo chosen(Chosen);
  if (Suffix.isEmpty() || chosen.fileName().contains(QLatin1Char('.')) || chosen.exists()) {
    return Chosen;
  }
  return Chosen + QLatin1Char('.') + Suffix;
}

// The position of the dialog's chosen filter among nameFilters, or -1. With the filters' details
// hidden, the dialog may name its choice by the description alone.
qsizetype NameFilterIndex(const QStringList& NameFilters, const QString& Chosen) {
  for (qsizetype i = 0; i < NameFilters.size(); ++i) {
    if (NameFilters[i] == Chosen || NameFilters[i].startsWith(Chosen + QStringLiteral(" ("))) {
      return i;
    }
  }
  return -1;
}

}  // namespace

TQtUi::TQtUi(QString Title) : Title(std::move(Title)) {}

void TQtUi::ShowMessage(const std::string& Text) {
  ShowBox(QMessageBox::NoIcon, Title, Text);
}

void TQtUi::ShowError(const std::string& Text) {
  ShowBox(QMessageBox::Critical, Title, Text);
}

TModalResult TQtUi::Confirm(const std::string& Text, TConfirmButtons Buttons) {
  const bool withCancel = Buttons == TConfirmButtons::YesNoCancel;
  QMessageBox::StandardButtons shown = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) shown |= QMessageBox::Cancel;
  TConfirmBox box(QMessageBox::Question, QStringLiteral("Confirm"), MessageText(Text), shown,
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

bool TQtUi::ExecuteOpenDialog(TOpenDialog& Dialog) {
  QFileDialog fileDialog(QApplication::activeWindow(), ToQString(Dialog.Title),
                         ToQString(Dialog.InitialDir));
  // Qt's own dialog on every desktop: it shows the filter's descriptions as written and returns
  // a typed name whether or not its file exists.
  fileDialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
  fileDialog.setFileMode(QFileDialog::AnyFile);
  const QStringList nameFilters = ToQtNameFilters(Dialog.Filter);
  fileDialog.setNameFilters(nameFilters);
  if (Dialog.FilterIndex >= 1 && Dialog.FilterIndex <= nameFilters.size()) {
    fileDialog.selectNameFilter(nameFilters[Dialog.FilterIndex - 1]);
  }
  if (!Dialog.FileName.empty()) fileDialog.selectFile(ToQString(Dialog.FileName));

  if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) return false;
  Dialog.FileName = FromQString(
      WithDefaultSuffix(fileDialog.selectedFiles().first(), DefaultSuffix(Dialog.DefaultExt)));
  const qsizetype chosenFilter = NameFilterIndex(nameFilters, fileDialog.selectedNameFilter());
  if (chosenFilter >= 0) Dialog.FilterIndex = static_cast<int>(chosenFilter) + 1;
  return true;
}

void TQtUi::SetCursor(TCursor Cursor) {
  if (Cursor == ShownCursor) return;
  if (ShownCursor != TCursor::crDefault) QApplication::restoreOverrideCursor();
  if (Cursor != TCursor::crDefault) QApplication::setOverrideCursor(CursorShape(Cursor));
  ShownCursor = Cursor;
}

void TQtUi::Beep() {
  QApplication::beep();
}

void TQtUi::OpenUrl(const std::string& Url) {
  QDesktopServices::openUrl(QUrl(ToQString(Url)));
}

}  // namespace Platform
