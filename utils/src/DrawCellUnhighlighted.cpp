/*
 * Paints the background first and the text over it, both in the palette's ordinary colours rather
 * than its highlight ones.
 */
#include <QPainter>
#include <QTableWidget>

#include "zarnel/utils/KestrovUtils.h"

namespace KestrovUtils {

bool DrawCellUnhighlighted(QObject* Sender, int ACol, int ARow, QRect Rect,
                           Platform::TGridDrawState State, QPainter& Canvas) {
  const auto* grid = qobject_cast<const QTableWidget*>(Sender);
  if (!grid || !State.testFlag(Platform::gdSelected)) return false;
  Canvas.setFont(grid->font());
  Canvas.setPen(grid->palette().color(QPalette::Text));
  Canvas.fillRect(Rect, grid->palette().color(QPalette::Base));
  // item takes the row first, and gives null for a cell that has no item, which then shows the
  // background alone.
  const QTableWidgetItem* cell = grid->item(ARow, ACol);
  if (cell) Platform::TextRect(Canvas, Rect, Rect.left() + 2, Rect.top() + 2, cell->text());
  return true;
}

}  // namespace KestrovUtils
