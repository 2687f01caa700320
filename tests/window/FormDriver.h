// Plays the puzzle window as a player does, with the mouse and the keyboard.
#pragma once

#include <QApplication>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "window/U_Zarnel.h"

class TFormDriver {
 public:
  explicit TFormDriver(U_Zarnel::TForm1& form) : form_(form) {}

  // Shows the window and waits until it is the active one.
  bool Show() {
    form_.show();
    form_.activateWindow();
    return QTest::qWaitForWindowActive(&form_);
  }

  // A click just behind the text of a line of Words.
  void ClickLine(int line, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(form_.Words->viewport(), Qt::LeftButton, modifiers, LinePoint(line));
  }
  // A click in the space below the last line of text.
  void ClickBelowText() {
    const QPoint below(20, form_.Words->viewport()->height() - 2);
    QTest::mouseClick(form_.Words->viewport(), Qt::LeftButton, {}, below);
  }
  void ClickCell(int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(form_.Lettergrid->viewport(), Qt::LeftButton, modifiers, CellPoint(row));
  }
  // A key pressed where the focus is.
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // From Words, Tab moves through Memo1 to the letter column.
  void FocusGridWithTab() {
    for (int i = 0; i < 3 && QApplication::focusWidget() != form_.Lettergrid; ++i) {
      PressKey(Qt::Key_Tab);
    }
  }

  QPoint LinePoint(int line) const {
    QTextCursor cursor(form_.Words->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    return form_.Words->cursorRect(cursor).center() + QPoint(2, 0);
  }
  QPoint CellPoint(int row) const { return form_.Lettergrid->CellRect(0, row).center(); }

  std::string Line(int line) const { return form_.Words->Line(line); }
  std::string Cell(int row) const { return form_.Lettergrid->Cell(0, row); }

 private:
  U_Zarnel::TForm1& form_;
};
