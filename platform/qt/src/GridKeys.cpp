/*
 * Maps a key press to the cell it leads to, from the current cell and the page in view, without
 * touching a grid. No value means that the key is not a navigation key, so the caller can pass it
 * on.
 */
#include "zarnel/platform/qt/GridKeys.h"

#include <algorithm>

namespace Platform {

std::optional<TGridCoord> GridKeyTarget(int Key, Qt::KeyboardModifiers Modifiers,
                                        TGridCoord Current, const TGridPage& Page) {
  // With top row 3 and last visible row 10 a page is 7 rows, so one row stays in view; a single
  // visible row still moves by 1.
  const int pageHeight = std::max(1, Page.LastVisibleRow - Page.TopRow);
  TGridCoord target = Current;
  if (Modifiers & Qt::ControlModifier) {
    switch (Key) {
      case Qt::Key_Home:
        target = {0, 0};
        break;
      case Qt::Key_End:
        target = {Page.ColCount - 1, Page.RowCount - 1};
        break;
      case Qt::Key_PageUp:
        target.Y = Page.TopRow;
        break;
      case Qt::Key_PageDown:
        target.Y = Page.LastVisibleRow;
        break;
      // These keep the current cell as target, so they count as handled but move nothing.
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
        break;
      default:
        return std::nullopt;
    }
  } else {
    switch (Key) {
      case Qt::Key_Up:
        --target.Y;
        break;
      case Qt::Key_Down:
        ++target.Y;
        break;
      case Qt::Key_PageUp:
        target.Y -= pageHeight;
        break;
      case Qt::Key_PageDown:
        target.Y += pageHeight;
        break;
      case Qt::Key_Left:
        --target.X;
        break;
      case Qt::Key_Right:
        ++target.X;
        break;
      case Qt::Key_Home:
        target.X = 0;
        break;
      case Qt::Key_End:
        target.X = Page.ColCount - 1;
        break;
      default:
        return std::nullopt;
    }
  }
  // Steps past an edge stop there. The clamp needs at least one column and one row.
  target.X = std::clamp(target.X, 0, Page.ColCount - 1);
  target.Y = std::clamp(target.Y, 0, Page.RowCount - 1);
  return target;
}

}  // namespace Platform
