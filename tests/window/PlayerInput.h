// What a player does that QTest has no single call for.
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include "zarnel/platform/qt/Memo.h"

// Types characters beyond ASCII, which QTest::keyClicks cannot, as a keyboard layout with a key
// for each of them sends them: one key press and release with its text per character.
inline void TypeText(QWidget* Widget, const QString& Text) {
  for (const QChar character : Text) {
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, Widget, key, QString(character), Qt::NoModifier);
  }
}

// Nothing copied and nothing selected anywhere.
inline void EmptyClipboardAndSelection() {
  QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
  if (QGuiApplication::clipboard()->supportsSelection()) {
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
  }
}

// Every way to paste into a memo: Ctrl+V, Shift+Insert and a middle click.
inline void PasteEveryWay(Platform::TMemo* Memo) {
  Memo->setFocus();
  QTest::keyClick(Memo, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(Memo, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::mouseClick(Memo->viewport(), Qt::MiddleButton, {}, QPoint(10, 10));
}
