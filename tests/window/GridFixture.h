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

#include "zarnel/platform/qt/StringGrid.h"

class TGridFixture {
 public:
  TGridFixture() : Grid(new Platform::TStringGrid(1, 10, &Window)) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(23);
    font.setBold(true);
    Grid->setFont(font);
    Grid->SetDefaultCellSize(32, 32);
    Grid->SetColor(QColor(216, 254, 249));
    Grid->setGeometry(10, 10, 41, 337);
    for (int row = 0; row < 10; ++row) {
      Grid->SetCell(0, row, std::string(1, "DEFGHKLMNX"[row]));
    }
    Grid->OnSelectCell = [this](QObject* Sender, int Col, int Row, bool&) {
      Senders.push_back(Sender);
      QCOMPARE(Col, 0);
      SelectedRows.push_back(Row);
    };
    Window.resize(100, 400);
  }

  // Shows the window and gives the grid the keyboard focus.
  bool ShowFocused() {
    Window.show();
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window)) return false;
    Grid->setFocus();
    return Grid->hasFocus();
  }

  QPoint CellCentre(int Row) const { return Grid->CellRect(0, Row).center(); }
  // A point inside the cell that no letter covers.
  QPoint CellBackground(int Row) const {
    return Grid->CellRect(0, Row).bottomRight() - QPoint(3, 3);
  }
  void Click(int Row, Qt::KeyboardModifiers Modifiers = {}) {
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, Modifiers, CellCentre(Row));
  }
  QImage Image() const { return Grid->viewport()->grab().toImage(); }

  QWidget Window;
  Platform::TStringGrid* Grid;
  std::vector<int> SelectedRows;
  std::vector<QObject*> Senders;
};
