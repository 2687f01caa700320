// Two small display routines for multi-line text boxes and string grids.
#pragma once

#include <QRect>

#include "zarnel/platform/qt/StringGrid.h"

class QObject;
class QPainter;
class QPlainTextEdit;

namespace KestrovUtils {

// The zero-based index of the line that holds the caret or, when text is selected, of the line in
// which the selection begins. Lines are counted as the box shows them, so a paragraph that wraps
// counts once for every line it takes.
int MemoCaretLine(const QPlainTextEdit& Memo);

// Repaints a selected cell of a string grid (a QTableWidget) so that it looks unselected: Rect is
// filled with the grid's background colour and the cell's text drawn in the grid's font and text
// colour at 2, 2 inside Rect, clipped to it, on Canvas. True when it painted; false, drawing
// nothing, when State lacks gdSelected or Sender is not a string grid. gdFocused and gdFixed are
// not looked at. Takes the arguments of a draw-cell event, so that a handler can pass them on.
bool DrawCellUnhighlighted(QObject* Sender, int ACol, int ARow, QRect Rect,
                           Platform::TGridDrawState State, QPainter& Canvas);

}  // namespace KestrovUtils
