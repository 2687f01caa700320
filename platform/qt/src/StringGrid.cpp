#include "platform/qt/StringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/Events.h"
#include "platform/qt/Text.h"

namespace Platform {

namespace {

const QColor GridLineColor(192, 192, 192);

void SetFixedSectionSize(QHeaderView* header, int size) {
  header->setMinimumSectionSize(0);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setDefaultSectionSize(size);
  for (int i = 0; i < header->count(); ++i) header->resizeSection(i, size);
}

}  // namespace

void TextRect(QPainter& canvas, const QRect& rect, int x, int y, const QString& text) {
  canvas.save();
  canvas.setClipRect(rect, Qt::IntersectClip);
  canvas.drawText(QPoint(x, y + canvas.fontMetrics().ascent()), text);
  canvas.restore();
}

TStringGrid::TStringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableWidget(rowCount, colCount, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setShowGrid(false);
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

std::string TStringGrid::Cell(int col, int row) const {
  const QTableWidgetItem* cell = item(row, col);
  return cell ? ToSingleByte(cell->text()) : std::string();
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
  QTableWidgetItem* cell = item(row, col);
  if (!cell) {
    cell = new QTableWidgetItem;
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, col, cell);
  }
  cell->setText(FromSingleByte(text));
}

void TStringGrid::SetDefaultCellSize(int width, int height) {
  SetFixedSectionSize(horizontalHeader(), width + GridLineWidth());
  SetFixedSectionSize(verticalHeader(), height + GridLineWidth());
}

QColor TStringGrid::Color() const {
  return palette().color(QPalette::Base);
}

void TStringGrid::SetColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, color);
  setPalette(p);
}

QRect TStringGrid::Selection() const {
  return QRect(QPoint(std::min(current_.X, anchor_.X), std::min(current_.Y, anchor_.Y)),
               QPoint(std::max(current_.X, anchor_.X), std::max(current_.Y, anchor_.Y)));
}

QRect TStringGrid::CellRect(int col, int row) const {
  return QRect(columnViewportPosition(col), rowViewportPosition(row),
               columnWidth(col) - GridLineWidth(), rowHeight(row) - GridLineWidth());
}

std::optional<TGridCoord> TStringGrid::CellAt(const QPoint& viewportPoint) const {
  const QModelIndex index = indexAt(viewportPoint);
  if (!index.isValid()) return std::nullopt;
  return TGridCoord{index.column(), index.row()};
}

TGridPage TStringGrid::Page() const {
  TGridPage page{columnCount(), rowCount(), std::max(0, rowAt(0)), 0};
  page.LastVisibleRow = page.TopRow;
  for (int row = page.TopRow; row < rowCount(); ++row) {
    if (rowViewportPosition(row) + rowHeight(row) > viewport()->height()) break;
    page.LastVisibleRow = row;
  }
  return page;
}

void TStringGrid::MoveCurrent(TGridCoord cell, bool moveAnchor) {
  bool canSelect = true;
  if (!RaiseEvent(OnSelectCell, this, cell.X, cell.Y, canSelect) || !canSelect) return;
  current_ = cell;
  if (moveAnchor) anchor_ = cell;
  scrollTo(model()->index(cell.Y, cell.X));
  viewport()->update();
}

void TStringGrid::MoveAnchor(TGridCoord cell) {
  if (cell == anchor_) return;
  anchor_ = cell;
  viewport()->update();
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  const std::optional<TGridCoord> cell = CellAt(event->position().toPoint());
  if (!cell) return;
  if (event->modifiers() & Qt::ShiftModifier) {
    MoveAnchor(*cell);
  } else {
    MoveCurrent(*cell, true);
  }
  selecting_ = true;
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
  if (const std::optional<TGridCoord> cell = CellAt(event->position().toPoint())) MoveAnchor(*cell);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) selecting_ = false;
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  const std::optional<TGridCoord> target =
      GridKeyTarget(event->key(), event->modifiers(), current_, Page());
  if (!target) {
    // Past the item view, whose keys would move Qt's own current index, which this grid does
    // not use.
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  if (*target != current_) MoveCurrent(*target, !(event->modifiers() & Qt::ShiftModifier));
  event->accept();
}

void TStringGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), Color());
  const QRect selection = Selection();
  const int line = GridLineWidth();
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < columnCount(); ++col) {
      const QRect rect = CellRect(col, row);
      if (!rect.adjusted(0, 0, line, line).intersects(event->rect())) continue;
      TGridDrawState state;
      if (selection.contains(col, row)) state |= gdSelected;
      if (hasFocus() && current_ == TGridCoord{col, row}) state |= gdFocused;
      painter.save();
      if (DefaultDrawing) PaintCell(painter, col, row, rect, state);
      RaiseEvent(OnDrawCell, this, col, row, rect, state, painter);
      painter.restore();
      if (DefaultDrawing && state.testFlag(gdFocused)) {
        painter.setPen(QPen(palette().color(QPalette::Text), 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
      }
      painter.fillRect(QRect(rect.right() + 1, rect.top(), line, rect.height() + line),
                       GridLineColor);
      painter.fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width(), line), GridLineColor);
    }
  }
}

void TStringGrid::PaintCell(QPainter& painter, int col, int row, const QRect& rect,
                            TGridDrawState state) const {
  const bool highlighted = state.testFlag(gdSelected) && !state.testFlag(gdFocused);
  painter.fillRect(rect, highlighted ? palette().color(QPalette::Highlight) : Color());
  painter.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
  painter.setFont(font());
  TextRect(painter, rect, rect.left() + 2, rect.top() + 2, FromSingleByte(Cell(col, row)));
}

}  // namespace Platform
