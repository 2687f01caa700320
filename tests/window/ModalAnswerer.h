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

  TModalAnswerer& Then(TAnswer answer);
  bool AllAnswered() const { return answers_.empty(); }
  int Unexpected() const { return unexpected_; }
  const std::vector<TShownModal>& Shown() const { return shown_; }

  // Answers.
  static TAnswer Click(QMessageBox::StandardButton button);
  static TAnswer PressEscape();
  static TAnswer CloseWindow();
  static TAnswer Cancel();
  // A file dialog's choice of a file (its full name), in the filter shown at this index.
  static TAnswer ChooseFile(const QString& fileName, int filterIndex = -1);

 private:
  void Poll();

  QTimer timer_;
  std::deque<TAnswer> answers_;
  std::vector<TShownModal> shown_;
  int unexpected_ = 0;
};
