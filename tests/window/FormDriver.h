// Plays the puzzle window as a player does, with the mouse and the keyboard.
#pragma once

#include <QApplication>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "zarnel/window/U_Zarnel.h"

class TFormDriver {
 public:
  explicit TFormDriver(U_Zarnel::TForm1& Form) : Form(Form) {}

  // Shows the window and waits until it is the active one.
  bool Show() {
    Form.show();
    Form.activateWindow();
    return QTest::qWaitForWindowActive(&Form);
  }

  // A click just behind the text of a line of Words.
  void ClickLine(int Line, Qt::KeyboardModifiers Modifiers = {}) {
    QTest::mouseClick(Form.Words->viewport(), Qt::LeftButton, Modifiers, LinePoint(Line));
  }
  // A click in the space below the last line of text.
  void ClickBelowText() {
    const QPoint below(20, Form.Words->viewport()->height() - 2);
    QTest::mouseClick(Form.Words->viewport(), Qt::LeftButton, {}, below);
  }
  void ClickCell(int Row, Qt::KeyboardModifiers Modifiers = {}) {
    QTest::mouseClick(Form.Lettergrid->viewport(), Qt::LeftButton, Modifiers, CellPoint(Row));
  }
  // A key pressed where the focus is.
  void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
  }
  // From Words, Tab moves through Memo1 to the letter column.
  void FocusGridWithTab() {
    for (int i = 0; i < 3 && QApplication::focusWidget() != Form.Lettergrid; ++i) {
      PressKey(Qt::Key_Tab);
    }
  }

  QPoint LinePoint(int Line) const {
    QTextCursor cursor(Form.Words->document()->findBlockByNumber(Line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    return Form.Words->cursorRect(cursor).center() + QPoint(2, 0);
  }
  QPoint CellPoint(int Row) const { return Form.Lettergrid->CellRect(0, Row).center(); }

  std::string Line(int Line) const { return Form.Words->Line(Line); }
  std::string Cell(int Row) const { return Form.Lettergrid->Cell(0, Row); }

 private:
  U_Zarnel::TForm1& Form;
};
