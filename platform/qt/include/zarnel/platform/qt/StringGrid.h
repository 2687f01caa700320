// A grid of text cells that selects and paints its cells the way a desktop string grid of the
// classic kind does, rather than the way Qt's item views do.
//
// Selection: one current cell and an anchor cell; the selected range is the rectangle between
// them. A left press on a cell makes it current, also when it already is, and raises the
// select-cell event first; a Shift press or a drag with the button held only moves the anchor, so
// it extends the range without raising anything, and so does the second press of a double click
// (which moves nothing). The navigation keys (GridKeyTarget) make their target current, raising the
// select-cell event when the target is another cell; with Shift the anchor stays. The handler can
// refuse the move by clearing CanSelect; an error in it refuses the move too.
//
// Painting, for every cell: the grid's own painting (when DefaultDrawing is on: cells of the range
// other than the focused one in the highlight colours, the others in the grid's colour, the text
// at 2, 2 inside the cell), then the draw-cell event, then, on the focused cell, a focus
// rectangle. The current cell is focused only while the grid has the keyboard focus.
#pragma once

#include <QFlags>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <string>

#include "zarnel/platform/qt/GridKeys.h"

class QPainter;

namespace Platform {

enum TGridDrawFlag { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawFlag)

// Draws text with its top-left corner at x, y, clipped to rect: how a grid draws a cell's text.
void TextRect(QPainter& Canvas, const QRect& Rect, int X, int Y, const QString& Text);

using TSelectCellEvent = std::function<void(QObject* Sender, int ACol, int ARow, bool& CanSelect)>;
// Rect is the cell's rectangle without its grid lines; Canvas paints on the grid.
using TDrawCellEvent = std::function<void(QObject* Sender, int ACol, int ARow, QRect Rect,
                                          TGridDrawState State, QPainter& Canvas)>;

class TStringGrid : public QTableWidget {
 public:
  // Columns and rows, all cells empty, the cell at column 0, row 0 current. No headers, no fixed
  // cells, no editing, no scroll bars.
  TStringGrid(int ColCount, int RowCount, QWidget* Parent);

  TSelectCellEvent OnSelectCell;
  TDrawCellEvent OnDrawCell;
  bool DefaultDrawing = true;

  // Cell texts are single-byte strings (platform/qt/Text.h).
  std::string Cell(int Col, int Row) const;
  void SetCell(int Col, int Row, const std::string& Text);

  // Every cell this size; a grid line of GridLineWidth follows each column and each row.
  void SetDefaultCellSize(int Width, int Height);
  int GridLineWidth() const { return 1; }
  // The background of the cells and of the space around them.
  QColor Color() const;
  void SetColor(const QColor& Color);

  TGridCoord Current() const { return CurrentCell; }
  // The selected range in cells: columns left to right, rows top to bottom.
  QRect Selection() const;
  // A cell's rectangle in the viewport, without its grid lines.
  QRect CellRect(int Col, int Row) const;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  std::optional<TGridCoord> CellAt(const QPoint& ViewportPoint) const;
  TGridPage Page() const;
  void MoveCurrent(TGridCoord Cell, bool MoveAnchor);
  void MoveAnchor(TGridCoord Cell);
  void PaintCell(QPainter& Painter, int Col, int Row, const QRect& Rect,
                 TGridDrawState State) const;

  TGridCoord CurrentCell;
  TGridCoord Anchor;
  bool Selecting = false;
};

}  // namespace Platform

Q_DECLARE_OPERATORS_FOR_FLAGS(Platform::TGridDrawState)
