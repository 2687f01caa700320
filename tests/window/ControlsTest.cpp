// The memo's click event, lines and paste, the panel's anchors and the static text's click event.
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWindow>
#include <vector>

#include "PlayerInput.h"
#include "zarnel/platform/qt/Controls.h"
#include "zarnel/platform/qt/Memo.h"
#include "zarnel/utils/KestrovUtils.h"

namespace {

const std::vector<std::string> TenWords = {"AHE_", "BEE_", "CHU_", "DOR_", "GAV_",
                                           "KIT_", "MIN_", "REA_", "SIG_", "TEA_"};

// A shown memo holding the ten words, with the caret line seen by each click event.
struct TMemoFixture {
  TMemoFixture() : Memo(new Platform::TMemo(&Window)) {
    Memo->setGeometry(10, 10, 200, 360);
    // Without wrapping each word keeps to one row on the screen, whatever the font's width.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->SetLines(TenWords);
    // A failed QCOMPARE returns from this handler only, so the click is then missing from
    // ClickLines as well. The cast gives both sides the same type, which QCOMPARE needs.
    Memo->OnClick = [this](QObject* Sender) {
      QCOMPARE(Sender, static_cast<QObject*>(Memo));
      ClickLines.push_back(KestrovUtils::MemoCaretLine(*Memo));
    };
    Window.resize(220, 380);
    Window.show();
  }

  QPoint LinePoint(int Line) const {
    QTextCursor cursor(Memo->document()->findBlockByNumber(Line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    return Memo->cursorRect(cursor).center() + QPoint(2, 0);
  }

  // Window stands before Memo because members are built in this order and the memo is given
  // &Window as its parent. The parent also deletes the memo, so nothing else may.
  QWidget Window;
  Platform::TMemo* Memo;
  std::vector<int> ClickLines;
};

// Reaches the memo's handling of pasted data, as Qt's text control calls it.
struct TPasteMemo : Platform::TMemo {
  using TMemo::canInsertFromMimeData;
  using TMemo::insertFromMimeData;
  using TMemo::TMemo;
};

}  // namespace

// QTest runs each private slot as a test, so a new test must be declared here to run. The tests
// build their own widgets and share only the clipboard, which those needing it empty or fill
// themselves.
class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void memoLinesEndWithAnEmptyLine();
  void setLineReplacesOneLineAndLeavesTheCaretBehindIt();
  void clickRaisesAfterTheCaretMoved();
  void shiftClickCountsTheLineWhereTheSelectionBegins();
  void doubleClickRaisesOnce();
  void keyboardAndReleaseOutsideRaiseNothing();
  void onlyTextBeyondTheLastEmptyLineScrolls();
  void typedLinesHoldOneBytePerCharacter();
  void pasteOfNoDataInsertsNothing();
  void pasteOfNothingByKeysAndMiddleClick();
  void pasteOfTextInsertsIt();
  void panelKeepsAnchoredDistances();
  void staticTextClick();
};

// The text ends with a line feed, and what follows it counts as a line: ten words give eleven
// lines, the last one empty.
void ControlsTest::memoLinesEndWithAnEmptyLine() {
  TMemoFixture f;
  QCOMPARE(f.Memo->LineCount(), 11);
  QCOMPARE(f.Memo->Line(9), std::string("TEA_"));
  QCOMPARE(f.Memo->Line(10), std::string());
  QCOMPARE(f.Memo->toPlainText(),
           QStringLiteral("AHE_\nBEE_\nCHU_\nDOR_\nGAV_\nKIT_\nMIN_\nREA_\nSIG_\nTEA_\n"));
}

void ControlsTest::setLineReplacesOneLineAndLeavesTheCaretBehindIt() {
  TMemoFixture f;
  f.Memo->SetLine(3, "DOR_<==");
  f.Memo->SetLine(10, "extra");
  QCOMPARE(f.Memo->LineCount(), 11);
  QCOMPARE(f.Memo->Line(2), std::string("CHU_"));
  QCOMPARE(f.Memo->Line(3), std::string("DOR_<=="));
  QCOMPARE(f.Memo->Line(4), std::string("GAV_"));
  QCOMPARE(f.Memo->Line(10), std::string("extra"));
  f.Memo->SetLine(3, "DOR_");
  QCOMPARE(KestrovUtils::MemoCaretLine(*f.Memo), 3);
  QCOMPARE(f.Memo->textCursor().positionInBlock(), 4);
}

// The handler reads the caret's line during the event. Were the event raised before the caret
// moved, the list would lag one click behind, with 3 and 7 in its second and third places.
void ControlsTest::clickRaisesAfterTheCaretMoved() {
  TMemoFixture f;
  QTest::mouseClick(f.Memo->viewport(), Qt::LeftButton, {}, f.LinePoint(3));
  QTest::mouseClick(f.Memo->viewport(), Qt::LeftButton, {}, f.LinePoint(7));
  QTest::mouseClick(f.Memo->viewport(), Qt::LeftButton, {}, f.LinePoint(10));
  QCOMPARE(f.ClickLines, (std::vector<int>{3, 7, 10}));
}

void ControlsTest::shiftClickCountsTheLineWhereTheSelectionBegins() {
  TMemoFixture f;
  QTest::mouseClick(f.Memo->viewport(), Qt::LeftButton, {}, f.LinePoint(6));
  QTest::mouseClick(f.Memo->viewport(), Qt::LeftButton, Qt::ShiftModifier, f.LinePoint(2));
  QTest::mouseClick(f.Memo->viewport(), Qt::LeftButton, {}, f.LinePoint(4));
  QTest::mouseClick(f.Memo->viewport(), Qt::LeftButton, Qt::ShiftModifier, f.LinePoint(8));
  QCOMPARE(f.ClickLines, (std::vector<int>{6, 2, 4, 4}));
}

void ControlsTest::doubleClickRaisesOnce() {
  TMemoFixture f;
  f.Window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f.Window));
  // The double click is sent to the native window, which exists only once the window is shown, so
  // the viewport's point is mapped to the window's coordinates first.
  const QPoint inWindow = f.Memo->viewport()->mapTo(&f.Window, f.LinePoint(5));
  QTest::mouseDClick(f.Window.windowHandle(), Qt::LeftButton, {}, inWindow);
  QCOMPARE(f.ClickLines, (std::vector<int>{5}));
}

void ControlsTest::keyboardAndReleaseOutsideRaiseNothing() {
  TMemoFixture f;
  f.Memo->setFocus();
  QTest::keyClick(f.Memo, Qt::Key_Down);
  QTest::keyClick(f.Memo, Qt::Key_PageDown);
  QTest::mousePress(f.Memo->viewport(), Qt::LeftButton, {}, f.LinePoint(2));
  QTest::mouseRelease(f.Memo->viewport(), Qt::LeftButton, {},
                      QPoint(f.Memo->viewport()->width() + 20, 5));
  QVERIFY(f.ClickLines.empty());
}

// A memo tall enough for ten lines and part of another.
void ControlsTest::onlyTextBeyondTheLastEmptyLineScrolls() {
  for (const bool elevenWords : {false, true}) {
    TMemoFixture f;
    const int lineHeight = QFontMetrics(f.Memo->font()).lineSpacing();
    // Room for ten and a half lines. The product is taken before the division: a line height of 16
    // gives 168, where 21 / 2 on its own would round down to 10 lines, or 160.
    f.Memo->resize(200, lineHeight * 21 / 2 + 2 * f.Memo->frameWidth() + 2);
    std::vector<std::string> words = TenWords;
    if (elevenWords) words.push_back("ZAP_");
    f.Memo->SetLines(words);
    // The caret goes to the empty last line. With ten words that is the eleventh line, not wholly
    // in view, yet the memo must not scroll; with ZAP_ the eleventh line holds text and it must.
    f.Memo->moveCursor(QTextCursor::End);
    QCOMPARE(f.Memo->verticalScrollBar()->value() > 0, elevenWords);
  }
}

void ControlsTest::typedLinesHoldOneBytePerCharacter() {
  TMemoFixture f;
  QTest::mouseClick(f.Memo->viewport(), Qt::LeftButton, {}, f.LinePoint(0));
  QTest::keyClick(f.Memo, Qt::Key_Home);
  QTest::keyClick(f.Memo, Qt::Key_Delete);
  TypeText(f.Memo, QStringLiteral("\u00C4"));
  QTest::keyClick(f.Memo, Qt::Key_End);
  TypeText(f.Memo, QStringLiteral("\u20AC\u0142"));
  QCOMPARE(f.Memo->Line(0), std::string("\xC4HE_\x80?"));
  f.Memo->SetLine(1, "BEE\xE9");
  QCOMPARE(f.Memo->document()->findBlockByNumber(1).text(), QStringLiteral("BEE\u00E9"));
}

// Nothing copied yet: the clipboard hands on no data. The text stays as it was.
void ControlsTest::pasteOfNoDataInsertsNothing() {
  QWidget window;
  auto* memo = new TPasteMemo(&window);
  memo->SetLines(TenWords);
  window.show();
  const QString before = memo->toPlainText();
  // No data comes in three forms here: a null pointer, an object without formats and a cleared
  // clipboard. The insertion is called even after the refusal, so it has to ignore missing data by
  // itself.
  QVERIFY(!memo->canInsertFromMimeData(nullptr));
  memo->insertFromMimeData(nullptr);
  const QMimeData empty;
  QVERIFY(!memo->canInsertFromMimeData(&empty));
  memo->insertFromMimeData(&empty);
  QGuiApplication::clipboard()->clear();
  memo->paste();
  QCOMPARE(memo->toPlainText(), before);
}

// As the player pastes: Ctrl+V, Shift+Insert and a middle click, with the clipboard and the
// selection empty. On an X server (controls_test_on_x) no program owns them then.
void ControlsTest::pasteOfNothingByKeysAndMiddleClick() {
  QWidget window;
  auto* memo = new Platform::TMemo(&window);
  memo->setGeometry(0, 0, 200, 300);
  memo->SetLines(TenWords);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  EmptyClipboardAndSelection();
  const QString before = memo->toPlainText();
  PasteEveryWay(memo);
  QCOMPARE(memo->toPlainText(), before);
}

void ControlsTest::pasteOfTextInsertsIt() {
  QWidget window;
  auto* memo = new TPasteMemo(&window);
  memo->SetLines(TenWords);
  window.show();
  // The caret starts before AHE_. The x goes in there and leaves the caret behind it, so the
  // pasted y follows: "xyAHE_", not "yxAHE_".
  memo->moveCursor(QTextCursor::Start);
  QMimeData data;
  data.setText(QStringLiteral("x"));
  QVERIFY(memo->canInsertFromMimeData(&data));
  memo->insertFromMimeData(&data);
  QGuiApplication::clipboard()->setText(QStringLiteral("y"));
  memo->paste();
  QCOMPARE(memo->Line(0), std::string("xyAHE_"));
}

void ControlsTest::panelKeepsAnchoredDistances() {
  QWidget window;
  auto* panel = new Platform::TPanel(&window);
  panel->setGeometry(0, 0, 1085, 560);
  auto* stretching = new QWidget(panel);
  stretching->setGeometry(754, 208, 167, 281);
  panel->SetAnchors(stretching, Platform::TPanel::akLeft | Platform::TPanel::akTop |
                                    Platform::TPanel::akRight | Platform::TPanel::akBottom);
  auto* bottomRight = new QWidget(panel);
  bottomRight->setGeometry(1000, 500, 50, 40);
  panel->SetAnchors(bottomRight, Platform::TPanel::akRight | Platform::TPanel::akBottom);
  auto* fixed = new QWidget(panel);
  fixed->setGeometry(984, 184, 41, 337);
  window.show();

  // The panel grows by 100 each way. Anchored on both sides, a control grows from 167 to 267 wide;
  // anchored right and bottom only, it moves by 100; without SetAnchors it stays.
  panel->resize(1185, 660);
  QCOMPARE(stretching->geometry(), QRect(754, 208, 267, 381));
  QCOMPARE(bottomRight->geometry(), QRect(1100, 600, 50, 40));
  QCOMPARE(fixed->geometry(), QRect(984, 184, 41, 337));

  // The right margin is 1085 - 754 - 167 = 164, which would leave a width of 800 - 164 - 754 =
  // -118, so it stops at 0. The bottom margin is 71, leaving 300 - 71 - 208 = 21.
  panel->resize(800, 300);
  QCOMPARE(stretching->geometry(), QRect(754, 208, 0, 21));
}

void ControlsTest::staticTextClick() {
  QWidget window;
  auto* text = new Platform::TStaticText(&window);
  text->setGeometry(0, 0, 300, 23);
  int clicks = 0;
  text->OnClick = [&clicks](QObject*) { ++clicks; };
  window.show();
  QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(150, 10));
  QTest::mouseClick(text, Qt::RightButton, {}, QPoint(150, 10));
  // The text is 23 pixels high, so the release at 40 falls below it and the press does not count.
  // Only the first left click does, as the right button raises nothing.
  QTest::mousePress(text, Qt::LeftButton, {}, QPoint(150, 10));
  QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(150, 40));
  QCOMPARE(clicks, 1);
}

// The macro supplies main with the application object that widgets need. The moc file is included
// after it because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
