// Answers the modal boxes and dialogs that the code under test opens, one queued answer each, in
// order. It looks for a new modal widget whenever the event loop runs (the modal widget's own loop
// included), notes what it showed, and runs the answer. A modal widget with no answer left, or one
// that its answer does not fit, is rejected and counted as unexpected, so that a test never hangs
// on it.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

struct TShownModal {
  QString ClassName;  // "QMessageBox" or "QFileDialog"
  QString Title;
  QString Text;  // a message box's text
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
  QString Directory;  // a file dialog's folder
  QStringList NameFilters;
  QString SelectedNameFilter;
  QStringList OtherVisibleWindows;  // titles of the other visible top-level windows
};

class TModalAnswerer : public QObject {
 public:
  // False when the widget is not of the kind the answer is for.
  using TAnswer = std::function<bool(QWidget*)>;

  TModalAnswerer();

  TModalAnswerer& Then(TAnswer Answer);
  bool AllAnswered() const { return Answers.empty(); }
  int Unexpected() const { return UnexpectedModals; }
  const std::vector<TShownModal>& Shown() const { return ShownModals; }

  // Answers.
  static TAnswer Click(QMessageBox::StandardButton Button);
  static TAnswer PressEscape();
  static TAnswer CloseWindow();
  static TAnswer Cancel();
  // A file dialog's choice of a file (its full name), in the filter shown at this index.
  static TAnswer ChooseFile(const QString& FileName, int FilterIndex = -1);

 private:
  void Poll();

  QTimer Timer;
  std::deque<TAnswer> Answers;
  std::vector<TShownModal> ShownModals;
  int UnexpectedModals = 0;
};
