#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTest>

namespace {

const char* const AnsweredProperty = "answeredByTest";

TShownModal Describe(QWidget* modal) {
  TShownModal shown;
  shown.ClassName = QString::fromLatin1(modal->metaObject()->className());
  shown.Title = modal->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    shown.Text = box->text();
    shown.Icon = box->icon();
    shown.Buttons = box->standardButtons();
  }
  if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
    shown.Directory = dialog->directory().absolutePath();
    shown.NameFilters = dialog->nameFilters();
    shown.SelectedNameFilter = dialog->selectedNameFilter();
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != modal && window->isVisible()) shown.OtherVisibleWindows << window->windowTitle();
  }
  return shown;
}

}  // namespace

TModalAnswerer::TModalAnswerer() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  timer_.start();
}

TModalAnswerer& TModalAnswerer::Then(TAnswer answer) {
  answers_.push_back(std::move(answer));
  return *this;
}

void TModalAnswerer::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible() || modal->property(AnsweredProperty).toBool()) return;
  modal->setProperty(AnsweredProperty, true);
  shown_.push_back(Describe(modal));
  const TAnswer answer = answers_.empty() ? TAnswer() : std::move(answers_.front());
  if (!answers_.empty()) answers_.pop_front();
  if (answer && answer(modal)) return;
  ++unexpected_;
  if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
}

TModalAnswerer::TAnswer TModalAnswerer::Click(QMessageBox::StandardButton button) {
  return [button](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box || !box->button(button)) return false;
    box->button(button)->click();
    return true;
  };
}

TModalAnswerer::TAnswer TModalAnswerer::PressEscape() {
  return [](QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_Escape);
    return true;
  };
}

TModalAnswerer::TAnswer TModalAnswerer::CloseWindow() {
  return [](QWidget* modal) { return modal->close(); };
}

TModalAnswerer::TAnswer TModalAnswerer::Cancel() {
  return [](QWidget* modal) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (!dialog) return false;
    dialog->reject();
    return true;
  };
}

TModalAnswerer::TAnswer TModalAnswerer::ChooseFile(const QString& fileName, int filterIndex) {
  return [fileName, filterIndex](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return false;
    if (filterIndex >= 0) dialog->selectNameFilter(dialog->nameFilters().value(filterIndex));
    dialog->selectFile(fileName);
    QMetaObject::invokeMethod(dialog, "accept");  // protected, but a slot
    return true;
  };
}
