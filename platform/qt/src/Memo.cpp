#include "platform/qt/Memo.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/qt/Events.h"
#include "platform/qt/Text.h"

namespace Platform {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  // Tab moves on to the next control, as it does from a desktop edit box that takes no tabs.
  setTabChangesFocus(true);
  // The empty line after the text's last line break is not worth scrolling the first line out of
  // view for, when the caret goes there.
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
    if (maximum == 1 && document()->lastBlock().text().isEmpty()) {
      verticalScrollBar()->setMaximum(0);
    }
  });
}

int TMemo::LineCount() const {
  return document()->blockCount();
}

std::string TMemo::Line(int index) const {
  return ToSingleByte(document()->findBlockByNumber(index).text());
}

void TMemo::SetLine(int index, const std::string& text) {
  QTextCursor cursor(document()->findBlockByNumber(index));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(FromSingleByte(text));
  setTextCursor(cursor);
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) text += FromSingleByte(line) + QLatin1Char('\n');
  setPlainText(text);
}

void TMemo::mousePressEvent(QMouseEvent* event) {
  QPlainTextEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) clickArmed_ = true;
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  clickArmed_ = false;
}

void TMemo::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !clickArmed_) return;
  clickArmed_ = false;
  if (viewport()->rect().contains(event->position().toPoint())) RaiseEvent(OnClick, this);
}

// A plain-text box takes text only. On X, a clipboard that no program owns is handed on as data
// without any format, which Qt's text control cannot insert either.
bool TMemo::canInsertFromMimeData(const QMimeData* source) const {
  return source && source->hasText();
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  if (canInsertFromMimeData(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace Platform
