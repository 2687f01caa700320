// A shown one-column string grid of ten letter cells, 32 pixels square, in a window of its own,
// with a record of its select-cell events.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/qt/StringGrid.h"

class TGridFixture {
 public:
  TGridFixture() : grid(new Platform::TStringGrid(1, 10, &window)) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(23);
    font.setBold(true);
    grid->setFont(font);
    grid->SetDefaultCellSize(32, 32);
    grid->SetColor(QColor(216, 254, 249));
    grid->setGeometry(10, 10, 41, 337);
    for (int row = 0; row < 10; ++row) {
      grid->SetCell(0, row, std::string(1, "DEFGHKLMNX"[row]));
    }
    grid->OnSelectCell = [this](QObject* sender, int col, int row, bool&) {
      senders.push_back(sender);
      QCOMPARE(col, 0);
      selectedRows.push_back(row);
    };
    window.resize(100, 400);
  }

  // Shows the window and gives the grid the keyboard focus.
  bool ShowFocused() {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    grid->setFocus();
    return grid->hasFocus();
  }

  QPoint CellCentre(int row) const { return grid->CellRect(0, row).center(); }
  // A point inside the cell that no letter covers.
  QPoint CellBackground(int row) const {
    return grid->CellRect(0, row).bottomRight() - QPoint(3, 3);
  }
  void Click(int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, CellCentre(row));
  }
  QImage Image() const { return grid->viewport()->grab().toImage(); }

  QWidget window;
  Platform::TStringGrid* grid;
  std::vector<int> selectedRows;
  std::vector<QObject*> senders;
};
