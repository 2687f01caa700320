/*
 * Finds the active modal widget by polling on a timer, records it, and then runs the answer at the
 * front of the queue on it. The static methods only build answers, as functions that Poll calls
 * later. A modal call blocks its caller, so answers must be queued with Then before the code under
 * test opens its box.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTest>

namespace {

// Marks a widget that has had its turn, since the timer may find it again before it closes.
const char* const AnsweredProperty = "answeredByTest";

TShownModal Describe(QWidget* Modal) {
  TShownModal shown;
  shown.ClassName = QString::fromLatin1(Modal->metaObject()->className());
  shown.Title = Modal->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(Modal)) {
    shown.Text = box->text();
    shown.Icon = box->icon();
    shown.Buttons = box->standardButtons();
  }
  if (auto* dialog = qobject_cast<QFileDialog*>(Modal)) {
    shown.Directory = dialog->directory().absolutePath();
    shown.NameFilters = dialog->nameFilters();
    shown.SelectedNameFilter = dialog->selectedNameFilter();
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != Modal && window->isVisible()) shown.OtherVisibleWindows << window->windowTitle();
  }
  return shown;
}

}  // namespace

TModalAnswerer::TModalAnswerer() {
  Timer.setInterval(5);
  connect(&Timer, &QTimer::timeout, this, [this] { Poll(); });
  Timer.start();
}

TModalAnswerer& TModalAnswerer::Then(TAnswer Answer) {
  Answers.push_back(std::move(Answer));
  return *this;
}

void TModalAnswerer::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible() || modal->property(AnsweredProperty).toBool()) return;
  // Set before the answer runs, because an answer may let events through and so enter Poll again.
  modal->setProperty(AnsweredProperty, true);
  // Described first, as the answer may close the widget.
  ShownModals.push_back(Describe(modal));
  // Taken off the queue before it is called, so a modal opened meanwhile gets the next answer. An
  // empty queue gives an empty function, which falls through to the rejection below.
  const TAnswer answer = Answers.empty() ? TAnswer() : std::move(Answers.front());
  if (!Answers.empty()) Answers.pop_front();
  if (answer && answer(modal)) return;
  ++UnexpectedModals;
  if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
}

TModalAnswerer::TAnswer TModalAnswerer::Click(QMessageBox::StandardButton Button) {
  return [Button](QWidget* Modal) {
    auto* box = qobject_cast<QMessageBox*>(Modal);
    // button() returns null when the box has no such button.
    if (!box || !box->button(Button)) return false;
    box->button(Button)->click();
    return true;
  };
}

TModalAnswerer::TAnswer TModalAnswerer::PressEscape() {
  return [](QWidget* Modal) {
    QTest::keyClick(Modal, Qt::Key_Escape);
    return true;
  };
}

TModalAnswerer::TAnswer TModalAnswerer::CloseWindow() {
  return [](QWidget* Modal) { return Modal->close(); };
}

TModalAnswerer::TAnswer TModalAnswerer::Cancel() {
  return [](QWidget* Modal) {
    auto* dialog = qobject_cast<QDialog*>(Modal);
    if (!dialog) return false;
    dialog->reject();
    return true;
  };
}

TModalAnswerer::TAnswer TModalAnswerer::ChooseFile(const QString& FileName, int FilterIndex) {
  return [FileName, FilterIndex](QWidget* Modal) {
    auto* dialog = qobject_cast<QFileDialog*>(Modal);
    if (!dialog) return false;
    // A negative index keeps the dialog's current filter.
    if (FilterIndex >= 0) dialog->selectNameFilter(dialog->nameFilters().value(FilterIndex));
    dialog->selectFile(FileName);
    QMetaObject::invokeMethod(dialog, "accept");  // protected, but a slot
    return true;
  };
}
