// The string grid's select-cell event and its own painting.
#include <QTest>
#include <QWindow>
#include <stdexcept>

#include "GridFixture.h"
#include "zarnel/platform/ScriptedUi.h"

using Rows = std::vector<int>;

// The modifiers are a column of the key test, and QVariant has to know their type to carry them.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class StringGridTest : public QObject {
  Q_OBJECT

 private slots:
  void pressRaisesSelectCellAlsoOnTheCurrentCell();
  void nothingIsRaisedAtCreation();
  void shiftPressExtendsTheRangeWithoutRaising();
  void dragExtendsTheRangeWithoutRaising();
  void secondPressOfADoubleClickRaisesNothing();
  void otherButtonsRaiseNothing();
  void keysRaiseWhenTheCurrentCellMoves_data();
  void keysRaiseWhenTheCurrentCellMoves();
  void refusedOrFailedSelectionKeepsTheCurrentCell();
  void ownPaintingHighlightsTheRangeExceptTheFocusedCell();
};

// The second click on row 3 does not move the current cell and is still recorded, so the event
// follows the press and not the move. A handler must expect the same row twice running.
void StringGridTest::pressRaisesSelectCellAlsoOnTheCurrentCell() {
  TGridFixture f;
  f.Window.show();
  f.Click(3);
  f.Click(3);
  f.Click(0);
  QCOMPARE(f.SelectedRows, (Rows{3, 3, 0}));
  QCOMPARE(f.Senders.front(), static_cast<QObject*>(f.Grid));
  QCOMPARE(f.Grid->Current().Y, 0);
}

void StringGridTest::nothingIsRaisedAtCreation() {
  TGridFixture f;
  QVERIFY(f.ShowFocused());
  QVERIFY(f.SelectedRows.empty());
  QCOMPARE(f.Grid->Current(), (Platform::TGridCoord{0, 0}));
  // Selection counts in cells, not pixels: column 0, row 0, one cell wide and one high.
  QCOMPARE(f.Grid->Selection(), QRect(0, 0, 1, 1));
}

void StringGridTest::shiftPressExtendsTheRangeWithoutRaising() {
  TGridFixture f;
  f.Window.show();
  f.Click(2);
  f.Click(5, Qt::ShiftModifier);
  QCOMPARE(f.SelectedRows, (Rows{2}));
  QCOMPARE(f.Grid->Current().Y, 2);
  // A QRect made from two points includes both, so this is rows 2 to 5, four cells. The current
  // cell stays at 2 as the anchor, and the Shift press adds nothing to SelectedRows.
  QCOMPARE(f.Grid->Selection(), QRect(QPoint(0, 2), QPoint(0, 5)));
}

void StringGridTest::dragExtendsTheRangeWithoutRaising() {
  TGridFixture f;
  f.Window.show();
  // The press makes row 7 current and raises the event once; the moves to 8 and 9 stretch the
  // range from there.
  QTest::mousePress(f.Grid->viewport(), Qt::LeftButton, {}, f.CellCentre(7));
  QTest::mouseMove(f.Grid->viewport(), f.CellCentre(8));
  QTest::mouseMove(f.Grid->viewport(), f.CellCentre(9));
  QTest::mouseRelease(f.Grid->viewport(), Qt::LeftButton, {}, f.CellCentre(9));
  QCOMPARE(f.SelectedRows, (Rows{7}));
  QCOMPARE(f.Grid->Current().Y, 7);
  QCOMPARE(f.Grid->Selection(), QRect(QPoint(0, 7), QPoint(0, 9)));
}

// Through the window system, so that Qt turns the second press into a double click as it would
// for the player.
void StringGridTest::secondPressOfADoubleClickRaisesNothing() {
  TGridFixture f;
  QVERIFY(f.ShowFocused());
  // The event goes to the window rather than the viewport, so the point has to be in the window's
  // coordinates.
  const QPoint inWindow = f.Grid->viewport()->mapTo(&f.Window, f.CellCentre(4));
  QTest::mouseDClick(f.Window.windowHandle(), Qt::LeftButton, {}, inWindow);
  QCOMPARE(f.SelectedRows, (Rows{4}));
}

void StringGridTest::otherButtonsRaiseNothing() {
  TGridFixture f;
  f.Window.show();
  QTest::mouseClick(f.Grid->viewport(), Qt::RightButton, {}, f.CellCentre(4));
  QVERIFY(f.SelectedRows.empty());
  QCOMPARE(f.Grid->Current().Y, 0);
}

// The test starts these rows with row 4 current. "raised" lists the events the key alone causes,
// and "selection" is the range afterwards, in cells.
void StringGridTest::keysRaiseWhenTheCurrentCellMoves_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<Rows>("raised");
  QTest::addColumn<QRect>("selection");
  const QRect onlyRow4(QPoint(0, 4), QPoint(0, 4));
  QTest::newRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << Rows{5}
                        << QRect(QPoint(0, 5), QPoint(0, 5));
  // Unlike a press with Shift held, Shift with an arrow moves the current cell, from 4 to 3, and
  // so raises the event. The range keeps row 4 as its other end and covers two cells.
  QTest::newRow("Shift+Up keeps the anchor")
      << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier) << Rows{3}
      << QRect(QPoint(0, 3), QPoint(0, 4));
  QTest::newRow("Page Down") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << Rows{9}
                             << QRect(QPoint(0, 9), QPoint(0, 9));
  QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::ControlModifier)
                             << Rows{0} << QRect(QPoint(0, 0), QPoint(0, 0));
  // From here down the keys leave the current cell where it is, so nothing is raised and the
  // selection stays on row 4.
  QTest::newRow("Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << Rows{} << onlyRow4;
  QTest::newRow("Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << Rows{} << onlyRow4;
  QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier)
                             << Rows{} << onlyRow4;
  QTest::newRow("a letter") << int(Qt::Key_K) << Qt::KeyboardModifiers() << Rows{} << onlyRow4;
}

void StringGridTest::keysRaiseWhenTheCurrentCellMoves() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(Rows, raised);
  QFETCH(QRect, selection);
  TGridFixture f;
  QVERIFY(f.ShowFocused());
  f.Click(4);
  // The click that made row 4 current was recorded too; without this the list would begin with 4.
  f.SelectedRows.clear();
  QTest::keyClick(f.Grid, static_cast<Qt::Key>(key), modifiers);
  QCOMPARE(f.SelectedRows, raised);
  QCOMPARE(f.Grid->Selection(), selection);
}

void StringGridTest::refusedOrFailedSelectionKeepsTheCurrentCell() {
  // Stands in for the user interface while the test runs, so that the handler's exception ends up
  // in Errors() and can be checked there.
  Platform::TScopedScriptedUi ui;
  TGridFixture f;
  f.Window.show();
  f.Grid->OnSelectCell = [](QObject*, int, int, bool& CanSelect) { CanSelect = false; };
  f.Click(6);
  QCOMPARE(f.Grid->Current().Y, 0);
  f.Grid->OnSelectCell = [](QObject*, int, int, bool&) { throw std::runtime_error("no move"); };
  f.Click(6);
  QCOMPARE(f.Grid->Current().Y, 0);
  // One entry for two failed clicks: a refusal through CanSelect is silent, while an exception is
  // reported with its text. In both cases row 0 stays current.
  QCOMPARE(ui.Errors(), std::vector<std::string>{"no move"});
}

void StringGridTest::ownPaintingHighlightsTheRangeExceptTheFocusedCell() {
  TGridFixture f;
  QVERIFY(f.ShowFocused());
  // This makes rows 2 to 4 the range with row 2 current, and row 5 serves as a cell outside it.
  f.Click(2);
  f.Click(4, Qt::ShiftModifier);
  const QColor highlight = f.Grid->palette().color(QPalette::Highlight);
  const QColor background = f.Grid->Color();

  QImage image = f.Image();
  QCOMPARE(image.pixelColor(f.CellBackground(2)), background);  // focused: no highlight
  QCOMPARE(image.pixelColor(f.CellBackground(3)), highlight);
  QCOMPARE(image.pixelColor(f.CellBackground(4)), highlight);
  QCOMPARE(image.pixelColor(f.CellBackground(5)), background);
  // The focus rectangle runs along the focused cell's edge.
  const QRect focused = f.Grid->CellRect(0, 2);
  int framePixels = 0;
  for (int x = focused.left(); x <= focused.right(); ++x) {
    if (image.pixelColor(x, focused.top()) != background) ++framePixels;
  }
  // A third of the width is enough, so the line may have gaps, as a dotted one does, and still be
  // told from a few stray pixels.
  QVERIFY(framePixels > focused.width() / 3);

  // Without the focus the current cell is one more highlighted cell of the range.
  f.Grid->clearFocus();
  // The earlier image is a snapshot from before the focus left, so the grid has to be rendered
  // again.
  image = f.Image();
  QCOMPARE(image.pixelColor(f.CellBackground(2)), highlight);
}

QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
