/*
 * Draws and steers a grid of text cells on top of QTableWidget, which supplies the items, section
 * sizes and scrolling. CurrentCell and Anchor are opposite corners of the selected rectangle and
 * replace Qt's own selection. Keys go through GridKeyTarget and mouse positions through CellAt;
 * they end in MoveCurrent, which asks OnSelectCell first, or in MoveAnchor, which does not ask.
 * Both request a repaint, and paintEvent then derives each cell's state from the two corners.
 */
#include "zarnel/platform/qt/StringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "zarnel/platform/qt/Events.h"
#include "zarnel/platform/qt/Text.h"

namespace Platform {

namespace {

const QColor GridLineColor(192, 192, 192);

void SetFixedSectionSize(QHeaderView* Header, int Size) {
  // The minimum goes first, since a style's larger minimum would otherwise limit small sizes.
  Header->setMinimumSectionSize(0);
  Header->setSectionResizeMode(QHeaderView::Fixed);
  Header->setDefaultSectionSize(Size);
  for (int i = 0; i < Header->count(); ++i) Header->resizeSection(i, Size);
}

}  // namespace

// Y is the top of the text, while drawText wants the baseline: with Y 2 and an ascent of 12 it
// draws at 14. The clip is intersected with the one already set, so text stays inside both.
void TextRect(QPainter& Canvas, const QRect& Rect, int X, int Y, const QString& Text) {
  Canvas.save();
  Canvas.setClipRect(Rect, Qt::IntersectClip);
  Canvas.drawText(QPoint(X, Y + Canvas.fontMetrics().ascent()), Text);
  Canvas.restore();
}

TStringGrid::TStringGrid(int ColCount, int RowCount, QWidget* Parent)
    : QTableWidget(RowCount, ColCount, Parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setShowGrid(false);
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

// Arguments run column first, the reverse of Qt's item(). A cell never written has no item and
// reads as empty.
std::string TStringGrid::Cell(int Col, int Row) const {
  const QTableWidgetItem* cell = item(Row, Col);
  return cell ? ToSingleByte(cell->text()) : std::string();
}

// Creates the item on the first write; the table owns it from setItem on.
void TStringGrid::SetCell(int Col, int Row, const std::string& Text) {
  QTableWidgetItem* cell = item(Row, Col);
  if (!cell) {
    cell = new QTableWidgetItem;
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(Row, Col, cell);
  }
  cell->setText(FromSingleByte(Text));
}

// Each section holds the cell plus its grid line: width 64 with a line of 1 makes a section of 65,
// from which CellRect takes the 1 off again.
void TStringGrid::SetDefaultCellSize(int Width, int Height) {
  SetFixedSectionSize(horizontalHeader(), Width + GridLineWidth());
  SetFixedSectionSize(verticalHeader(), Height + GridLineWidth());
}

QColor TStringGrid::Color() const {
  return palette().color(QPalette::Base);
}

void TStringGrid::SetColor(const QColor& Color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, Color);
  setPalette(p);
}

// Both corners are included, in cell coordinates: current (1,4) and anchor (3,1) give columns 1 to
// 3 and rows 1 to 4.
QRect TStringGrid::Selection() const {
  return QRect(QPoint(std::min(CurrentCell.X, Anchor.X), std::min(CurrentCell.Y, Anchor.Y)),
               QPoint(std::max(CurrentCell.X, Anchor.X), std::max(CurrentCell.Y, Anchor.Y)));
}

QRect TStringGrid::CellRect(int Col, int Row) const {
  return QRect(columnViewportPosition(Col), rowViewportPosition(Row),
               columnWidth(Col) - GridLineWidth(), rowHeight(Row) - GridLineWidth());
}

std::optional<TGridCoord> TStringGrid::CellAt(const QPoint& ViewportPoint) const {
  const QModelIndex index = indexAt(ViewportPoint);
  if (!index.isValid()) return std::nullopt;
  return TGridCoord{index.column(), index.row()};
}

TGridPage TStringGrid::Page() const {
  TGridPage page{columnCount(), rowCount(), std::max(0, rowAt(0)), 0};
  page.LastVisibleRow = page.TopRow;
  for (int row = page.TopRow; row < rowCount(); ++row) {
    // Only rows that fit entirely count: in a viewport 110 high, rows of 20 from row 0 end with
    // row 4, as row 5 would reach 120. If even the top row does not fit, it remains the last
    // visible one.
    if (rowViewportPosition(row) + rowHeight(row) > viewport()->height()) break;
    page.LastVisibleRow = row;
  }
  return page;
}

void TStringGrid::MoveCurrent(TGridCoord Cell, bool MoveAnchor) {
  bool canSelect = true;
  // A refused move leaves the current cell, anchor and scroll position as they were.
  if (!RaiseEvent(OnSelectCell, this, Cell.X, Cell.Y, canSelect) || !canSelect) return;
  CurrentCell = Cell;
  // Without this step the anchor stays behind and the selection stretches from it to the new cell.
  if (MoveAnchor) Anchor = Cell;
  scrollTo(model()->index(Cell.Y, Cell.X));
  viewport()->update();
}

void TStringGrid::MoveAnchor(TGridCoord Cell) {
  // Dragging within one cell reports the same cell repeatedly; this spares the repaints.
  if (Cell == Anchor) return;
  Anchor = Cell;
  viewport()->update();
}

// The base class is not called, as it would start Qt's own selection. Shift moves the anchor here
// and leaves the current cell, whereas Shift with a key moves the current cell and leaves the
// anchor.
void TStringGrid::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  const std::optional<TGridCoord> cell = CellAt(Event->position().toPoint());
  if (!cell) return;
  if (Event->modifiers() & Qt::ShiftModifier) {
    MoveAnchor(*cell);
  } else {
    MoveCurrent(*cell, true);
  }
  Selecting = true;
}

void TStringGrid::mouseMoveEvent(QMouseEvent* Event) {
  if (!Selecting || !(Event->buttons() & Qt::LeftButton)) return;
  if (const std::optional<TGridCoord> cell = CellAt(Event->position().toPoint())) MoveAnchor(*cell);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton) Selecting = false;
}

// Qt sends this in place of the second press, so a double click starts no new drag and no base
// handling.
void TStringGrid::mouseDoubleClickEvent(QMouseEvent* Event) {
  Event->accept();
}

void TStringGrid::keyPressEvent(QKeyEvent* Event) {
  const std::optional<TGridCoord> target =
      GridKeyTarget(Event->key(), Event->modifiers(), CurrentCell, Page());
  if (!target) {
    // Past the item view, whose keys would move Qt's own current index, which this grid does
    // not use.
    QAbstractScrollArea::keyPressEvent(Event);
    return;
  }
  // At an edge the clamped target can equal the current cell; then OnSelectCell is not raised and
  // the anchor stays.
  if (*target != CurrentCell) MoveCurrent(*target, !(Event->modifiers() & Qt::ShiftModifier));
  Event->accept();
}

void TStringGrid::paintEvent(QPaintEvent* Event) {
  QPainter painter(viewport());
  painter.fillRect(Event->rect(), Color());
  const QRect selection = Selection();
  const int line = GridLineWidth();
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < columnCount(); ++col) {
      const QRect rect = CellRect(col, row);
      // The test includes the grid lines right of and below the cell, so an update touching only a
      // line still redraws it.
      if (!rect.adjusted(0, 0, line, line).intersects(Event->rect())) continue;
      TGridDrawState state;
      if (selection.contains(col, row)) state |= gdSelected;
      if (hasFocus() && CurrentCell == TGridCoord{col, row}) state |= gdFocused;
      // Pen, font or clip changes by PaintCell or the handler must not carry over to the focus
      // frame or the next cell.
      painter.save();
      if (DefaultDrawing) PaintCell(painter, col, row, rect, state);
      // The handler draws over the default content, or supplies all of it when DefaultDrawing is
      // off.
      RaiseEvent(OnDrawCell, this, col, row, rect, state, painter);
      painter.restore();
      if (DefaultDrawing && state.testFlag(gdFocused)) {
        painter.setPen(QPen(palette().color(QPalette::Text), 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // An outline reaches one pixel beyond its rectangle's width and height, hence the
        // reduction by 1.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
      }
      // The vertical strip is longer by one line width and fills the corner, so the horizontal one
      // needs only the cell's width.
      painter.fillRect(QRect(rect.right() + 1, rect.top(), line, rect.height() + line),
                       GridLineColor);
      painter.fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width(), line), GridLineColor);
    }
  }
}

void TStringGrid::PaintCell(QPainter& Painter, int Col, int Row, const QRect& Rect,
                            TGridDrawState State) const {
  // The focused cell keeps normal colours even though it always lies in the selection.
  const bool highlighted = State.testFlag(gdSelected) && !State.testFlag(gdFocused);
  Painter.fillRect(Rect, highlighted ? palette().color(QPalette::Highlight) : Color());
  Painter.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
  Painter.setFont(font());
  TextRect(Painter, Rect, Rect.left() + 2, Rect.top() + 2, FromSingleByte(Cell(Col, Row)));
}

}  // namespace Platform
