// Where the navigation keys of a grid move its current cell.
#pragma once

#include <Qt>
#include <optional>

namespace Platform {

struct TGridCoord {
  int X = 0;  // column
  int Y = 0;  // row
  bool operator==(const TGridCoord&) const = default;
};

// What the grid shows of its rows: the first visible row and the last fully visible one.
struct TGridPage {
  int ColCount = 1;
  int RowCount = 1;
  int TopRow = 0;
  int LastVisibleRow = 0;
};

// The cell the key moves the current cell to, with Shift or without (Shift only decides whether
// the selection is extended). Up, Down, Page Up and Page Down move by rows, Left, Right, Home and
// End within the row; with Ctrl, Home and End go to the first and the last cell, Page Up and Page
// Down to the top and the bottom of the visible page, and the arrows leave the cell where it is.
// A page is the visible rows less one, at least one row. nullopt for any other key.
std::optional<TGridCoord> GridKeyTarget(int Key, Qt::KeyboardModifiers Modifiers,
                                        TGridCoord Current, const TGridPage& Page);

}  // namespace Platform
