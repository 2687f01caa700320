#include "zarnel/platform/qt/Memo.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "zarnel/platform/qt/Events.h"
#include "zarnel/platform/qt/Text.h"

namespace Platform {

TMemo::TMemo(QWidget* Parent) : QPlainTextEdit(Parent) {
  // Tab moves on to the next control, as it does from a desktop edit box that takes no tabs.
  setTabChangesFocus(true);
  // The empty line after the text's last line break is not worth scrolling the first line out of
  // view for, when the caret goes there.
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int Maximum) {
    if (Maximum == 1 && document()->lastBlock().text().isEmpty()) {
      verticalScrollBar()->setMaximum(0);
    }
  });
}

int TMemo::LineCount() const {
  return document()->blockCount();
}

std::string TMemo::Line(int Index) const {
  return ToSingleByte(document()->findBlockByNumber(Index).text());
}

void TMemo::SetLine(int Index, const std::string& Text) {
  QTextCursor cursor(document()->findBlockByNumber(Index));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(FromSingleByte(Text));
  setTextCursor(cursor);
}

void TMemo::SetLines(const std::vector<std::string>& Lines) {
  QString text;
  for (const std::string& line : Lines) text += FromSingleByte(line) + QLatin1Char('\n');
  setPlainText(text);
}

void TMemo::mousePressEvent(QMouseEvent* Event) {
  QPlainTextEdit::mousePressEvent(Event);
  if (Event->button() == Qt::LeftButton) ClickArmed = true;
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* Event) {
  QPlainTextEdit::mouseDoubleClickEvent(Event);
  ClickArmed = false;
}

void TMemo::mouseReleaseEvent(QMouseEvent* Event) {
  QPlainTextEdit::mouseReleaseEvent(Event);
  if (Event->button() != Qt::LeftButton || !ClickArmed) return;
  ClickArmed = false;
  if (viewport()->rect().contains(Event->position().toPoint())) RaiseEvent(OnClick, this);
}

// A plain-text box takes text only. On X, a clipboard that no program owns is handed on as data
// without any format, which Qt's text control cannot insert either.
bool TMemo::canInsertFromMimeData(const QMimeData* Source) const {
  return Source && Source->hasText();
}

void TMemo::insertFromMimeData(const QMimeData* Source) {
  if (canInsertFromMimeData(Source)) QPlainTextEdit::insertFromMimeData(Source);
}

}  // namespace Platform
