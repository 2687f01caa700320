// The memo and grid helpers: the caret's line, and selected cells painted like unselected ones,
// judged from rendered images.
#include <QPainter>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextBlock>

#include "GridFixture.h"
#include "zarnel/utils/KestrovUtils.h"

using Platform::gdFixed;
using Platform::gdFocused;
using Platform::gdSelected;
using Platform::TGridDrawState;

namespace {

// Gives Memo a selection from Anchor to Position. The cursor made here is separate from the memo's
// own, so nothing changes until setTextCursor hands it over. Equal arguments leave a bare caret; a
// Position below Anchor selects backwards.
void Select(QPlainTextEdit& Memo, int Anchor, int Position) {
  QTextCursor cursor(Memo.document());
  cursor.setPosition(Anchor);
  cursor.setPosition(Position, QTextCursor::KeepAnchor);
  Memo.setTextCursor(cursor);
}

// Line counts paragraphs from 0, not wrapped display lines. A number past the last paragraph gives
// an invalid block, whose position is 0.
int StartOfLine(const QPlainTextEdit& Memo, int Line) {
  return Memo.document()->findBlockByNumber(Line).position();
}

QImage Filled(const QSize& Size, const QColor& Color) {
  QImage image(Size, QImage::Format_RGB32);
  image.fill(Color);
  return image;
}

// Region is in image pixels, while callers pass cell rectangles in widget coordinates; the two
// agree at a device pixel ratio of 1.
bool SameRegion(const QImage& A, const QImage& B, const QRect& Region) {
  return A.copy(Region) == B.copy(Region);
}

}  // namespace

class KestrovUtilsTest : public QObject {
  Q_OBJECT

 private slots:
  void caretLineIsTheLineOfTheCaretOrOfTheSelectionStart();
  void caretLineCountsWrappedLines();
  void unselectedCellIsLeftAlone();
  void senderThatIsNoStringGridGetsNothing();
  void selectedCellLooksUnselected_data();
  void selectedCellLooksUnselected();
  void textIsClippedToTheCell();
  void selectedRangeInTheGridLooksUnselectedAndKeepsTheFocusRectangle();
};

void KestrovUtilsTest::caretLineIsTheLineOfTheCaretOrOfTheSelectionStart() {
  QPlainTextEdit memo;
  // Without wrapping each paragraph is one display line, so the expected numbers are paragraph
  // numbers.
  memo.setLineWrapMode(QPlainTextEdit::NoWrap);
  memo.setPlainText(QStringLiteral("AHE_\nBEE_\nCHU_\nDOR_<==\nGAV_\n"));
  Select(memo, 0, 0);
  QCOMPARE(KestrovUtils::MemoCaretLine(memo), 0);
  Select(memo, StartOfLine(memo, 3) + 2, StartOfLine(memo, 3) + 2);
  QCOMPARE(KestrovUtils::MemoCaretLine(memo), 3);
  Select(memo, StartOfLine(memo, 1) + 1, StartOfLine(memo, 4) + 2);  // forwards
  QCOMPARE(KestrovUtils::MemoCaretLine(memo), 1);
  Select(memo, StartOfLine(memo, 4) + 2, StartOfLine(memo, 2) + 1);  // backwards
  QCOMPARE(KestrovUtils::MemoCaretLine(memo), 2);
  Select(memo, StartOfLine(memo, 5), StartOfLine(memo, 5));  // the empty line after the last break
  QCOMPARE(KestrovUtils::MemoCaretLine(memo), 5);
}

void KestrovUtilsTest::caretLineCountsWrappedLines() {
  QWidget window;
  QPlainTextEdit memo(&window);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(20);
  memo.setFont(font);
  memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Narrow enough for the long first paragraph to wrap at this font size.
  memo.setGeometry(0, 0, 160, 400);
  window.show();
  memo.setPlainText(QStringLiteral("one two three four five six seven eight nine ten\nlast"));
  const QTextBlock first = memo.document()->firstBlock();
  // The plain text layout works lazily; without this request the paragraph might still have no
  // lines to count.
  memo.document()->documentLayout()->blockBoundingRect(first);  // lay the paragraph out
  const int wrappedLines = first.layout()->lineCount();
  // With a single line the checks below could not tell display lines from paragraphs.
  QVERIFY(wrappedLines > 1);
  Select(memo, first.length() + 2, first.length() + 2);
  QCOMPARE(KestrovUtils::MemoCaretLine(memo), wrappedLines);
  const QTextLine secondLine = first.layout()->lineAt(1);
  // textStart() is relative to its block; it serves as a document position because the first block
  // starts at 0.
  Select(memo, secondLine.textStart() + 1, secondLine.textStart() + 1);
  QCOMPARE(KestrovUtils::MemoCaretLine(memo), 1);
}

void KestrovUtilsTest::unselectedCellIsLeftAlone() {
  TGridFixture f;
  QImage image = Filled(QSize(60, 60), Qt::red);
  // QImage shares its data until written to, so this copy keeps the pixels from before the
  // painting.
  const QImage before = image;
  QPainter painter(&image);
  // Neither focus nor a fixed cell is enough: without gdSelected the helper returns false and
  // paints nothing.
  for (TGridDrawState state :
       {TGridDrawState(), TGridDrawState(gdFocused), TGridDrawState(gdFocused | gdFixed)}) {
    QVERIFY(
        !KestrovUtils::DrawCellUnhighlighted(f.Grid, 0, 3, QRect(5, 5, 32, 32), state, painter));
  }
  painter.end();
  QCOMPARE(image, before);
}

void KestrovUtilsTest::senderThatIsNoStringGridGetsNothing() {
  QStandardItemModel model(10, 1);
  QTableView drawGrid;
  drawGrid.setModel(&model);
  QImage image = Filled(QSize(60, 60), Qt::red);
  const QImage before = image;
  QPainter painter(&image);
  // The state is one the helper does act on, so the refusal can come only from the sender.
  QVERIFY(!KestrovUtils::DrawCellUnhighlighted(&drawGrid, 0, 3, QRect(5, 5, 32, 32), gdSelected,
                                               painter));
  QVERIFY(!KestrovUtils::DrawCellUnhighlighted(nullptr, 0, 3, QRect(5, 5, 32, 32), gdSelected,
                                               painter));
  painter.end();
  QCOMPARE(image, before);
}

void KestrovUtilsTest::selectedCellLooksUnselected_data() {
  QTest::addColumn<TGridDrawState>("state");
  QTest::newRow("selected") << TGridDrawState(gdSelected);
  QTest::newRow("selected and focused") << TGridDrawState(gdSelected | gdFocused);
  QTest::newRow("selected and fixed") << TGridDrawState(gdSelected | gdFixed);
}

// Painted over a highlighted cell, the cell comes out as the grid paints an unselected cell with
// the same text, and nothing outside the cell changes.
void KestrovUtilsTest::selectedCellLooksUnselected() {
  QFETCH(TGridDrawState, state);
  TGridFixture f;
  f.Window.show();
  // The click moves the selection to row 9, so row 5 is captured in its plain look.
  f.Click(9);  // rows 0 to 8 unselected
  const QImage unselected = f.Image();
  const QRect cell = f.Grid->CellRect(0, 5);

  QImage image = unselected;
  QPainter painter(&image);
  // The highlight, white pen and foreign font are leftovers that must not show through: the helper
  // has to repaint the background and use the grid's own colour and font.
  painter.fillRect(cell, f.Grid->palette().color(QPalette::Highlight));
  painter.setPen(Qt::white);
  painter.setFont(QFont(QStringLiteral("Courier"), 8));
  QVERIFY(KestrovUtils::DrawCellUnhighlighted(f.Grid, 0, 5, cell, state, painter));
  painter.end();
  QCOMPARE(image, unselected);
}

void KestrovUtilsTest::textIsClippedToTheCell() {
  TGridFixture f;
  // Six wide letters in the grid's bold 23 pixel font need far more than the cell's 32 pixels.
  f.Grid->SetCell(0, 2, "WWWWWW");
  QImage image = Filled(QSize(120, 60), Qt::red);
  const QRect cell(10, 10, 32, 32);
  QPainter painter(&image);
  QVERIFY(KestrovUtils::DrawCellUnhighlighted(f.Grid, 0, 2, cell, gdSelected, painter));
  painter.end();
  const QColor text = f.Grid->palette().color(QPalette::Text);
  int textPixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (!cell.contains(x, y)) {
        QCOMPARE(pixel, QColor(Qt::red));
      } else if (pixel == text) {
        ++textPixels;
      }
    }
  }
  // Only pixels of the exact text colour were counted, not smoothed edges. The minimum keeps a
  // helper that draws no text from passing.
  QVERIFY(textPixels > 20);
}

// In the grid: a selected range, unfocused and then focused. With the helper as the draw-cell
// handler its cells look like unselected ones; only the focus rectangle marks the current cell.
void KestrovUtilsTest::selectedRangeInTheGridLooksUnselectedAndKeepsTheFocusRectangle() {
  // This grid has no draw-cell handler, so its rows 0 to 8 show the grid's own unselected
  // painting.
  TGridFixture plain;
  plain.Window.show();
  plain.Click(9);
  const QImage unselected = plain.Image();

  TGridFixture f;
  f.Grid->OnDrawCell = [](QObject* Sender, int Col, int Row, QRect Rect, TGridDrawState State,
                          QPainter& Canvas) {
    // The result can be ignored: for an unselected cell the helper draws nothing and the grid's
    // painting stands.
    KestrovUtils::DrawCellUnhighlighted(Sender, Col, Row, Rect, State, Canvas);
  };
  f.Window.show();
  f.Click(2);
  // Shift extends the selection from row 2 to row 5.
  f.Click(5, Qt::ShiftModifier);
  f.Grid->clearFocus();
  const QRect range = f.Grid->CellRect(0, 2).united(f.Grid->CellRect(0, 5));
  QImage image = f.Image();
  QVERIFY(SameRegion(image, unselected, range));

  QVERIFY(f.ShowFocused());
  image = f.Image();
  // The current cell is still row 2, where the range began, not the row clicked last.
  const QRect focused = f.Grid->CellRect(0, 2);
  QVERIFY(!SameRegion(image, unselected, focused));  // the focus rectangle
  // One pixel in from each edge the cell must look plain, so the rectangle may touch only the
  // outermost pixels.
  QVERIFY(SameRegion(image, unselected, focused.adjusted(1, 1, -1, -1)));
  QVERIFY(SameRegion(image, unselected, f.Grid->CellRect(0, 3).united(f.Grid->CellRect(0, 5))));
}

QTEST_MAIN(KestrovUtilsTest)
#include "KestrovUtilsTest.moc"
