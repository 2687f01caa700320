#include "platform/qt/GridKeys.h"

#include <algorithm>

namespace Platform {

std::optional<TGridCoord> GridKeyTarget(int key, Qt::KeyboardModifiers modifiers,
                                        TGridCoord current, const TGridPage& page) {
  const int pageHeight = std::max(1, page.LastVisibleRow - page.TopRow);
  TGridCoord target = current;
  if (modifiers & Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_Home:
        target = {0, 0};
        break;
      case Qt::Key_End:
        target = {page.ColCount - 1, page.RowCount - 1};
        break;
      case Qt::Key_PageUp:
        target.Y = page.TopRow;
        break;
      case Qt::Key_PageDown:
        target.Y = page.LastVisibleRow;
        break;
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
        break;
      default:
        return std::nullopt;
    }
  } else {
    switch (key) {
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
        target.X = page.ColCount - 1;
        break;
      default:
        return std::nullopt;
    }
  }
  target.X = std::clamp(target.X, 0, page.ColCount - 1);
  target.Y = std::clamp(target.Y, 0, page.RowCount - 1);
  return target;
}

}  // namespace Platform
