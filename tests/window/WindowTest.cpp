// The puzzle window at the design's 120 pixels per inch: its design values, its layout when
// resized, and the events that drive the rules, played through its controls against a small word
// list of this test's own, which holds the candidate words of the puzzle.
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QScrollBar>
#include <QTest>

#include "FormDriver.h"
#include "PlayerInput.h"
#include "ProgramFolder.h"
#include "WindowTestMain.h"
#include "zarnel/platform/ScriptedUi.h"
#include "zarnel/window/U_Zarnel.h"

using U_Zarnel::TForm1;

namespace {

// The design's colour numbers hold blue, green and red from the high byte down.
QColor DesignColour(unsigned Number) {
  // 16383704 is 0xF9FED8: the low byte D8 gives red 216, FE gives green 254 and F9 gives blue 249.
  return QColor(Number & 0xFF, (Number >> 8) & 0xFF, (Number >> 16) & 0xFF);
}

// The height is in pixels. Underline may be left out, so {20, true} means 20 pixels, bold and not
// underlined.
struct TFontDesign {
  int CharacterHeight;
  bool Bold;
  bool Underline = false;
};

// The font asked for and the font found are checked apart: the control asks for Arial, and
// QFontInfo tells what the system matched to it, which must be Liberation Sans for the sizes to
// hold. A failure returns from this helper only, so the caller goes on to the next control.
void CheckFont(const QWidget* Control, TFontDesign Design) {
  const QFontInfo font(Control->font());
  QCOMPARE(Control->font().family(), QStringLiteral("Arial"));
  QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(font.pixelSize(), Design.CharacterHeight);
  QCOMPARE(font.bold(), Design.Bold);
  QCOMPARE(font.underline(), Design.Underline);
}

}  // namespace

// Every case plays on a window of its own, so no case depends on the letters or text left by
// another.
class WindowTest : public QObject {
  Q_OBJECT

 public:
  explicit WindowTest(Platform::TApplication&) {}

 private slots:
  // QtTest calls initTestCase once, and init and cleanup around each of the cases below, which run
  // in the order of their declaration.
  void initTestCase();
  void init();
  void cleanup();

  void designAtTheDesignResolution();
  void fontsAndColours();
  void textsOfTheWindow();
  void windowHasTheProjectsIcon();
  void controlsBehaveAsDesigned();
  void onlyWordsStretchesWithTheWindow();

  void clickInWordsSelectsTheLineUnderTheCaret();
  void secondPressOnTheCurrentCellPlacesAgain();
  void downTriesTheNextLetter();
  void shiftPressAndDragPlaceNothing();
  void clickBelowTheLastWordSelectsLine10AndKeepsTheOldMarker();
  void typedTextTakesPartInTheRules();
  void typedCharactersCountOneByteEach();
  void pasteOfNothingLeavesBothMemosAsTheyWere();
  void letterColumnNeverShowsTheSelectionColour();
  void linkLineOpensTheMakersPage();

 private:
  // Declared in the order in which they depend on each other: members are destroyed from the last
  // to the first, so the driver goes before its form and the form before the scripted back end.
  std::unique_ptr<Platform::TScopedScriptedUi> Ui;
  std::unique_ptr<TForm1> Form;
  std::unique_ptr<TFormDriver> Play;
};

// The cases compare positions in the design's own pixels, which hold only on a screen of 120
// pixels per inch. When this check fails, QtTest runs none of the cases.
void WindowTest::initTestCase() {
  QCOMPARE(QApplication::primaryScreen()->logicalDotsPerInchY(), 120.0);
  WriteDicIni(QStringLiteral(ZARNEL_TEST_WORD_LIST));
}

// A new window, created and shown as the program does, with the scripted back end recording its
// messages and beeps.
void WindowTest::init() {
  // In place before the form exists, so that whatever the form reports while it is being created
  // is recorded too.
  Ui = std::make_unique<Platform::TScopedScriptedUi>();
  Form = std::make_unique<TForm1>();
  Form->OnCreate(Form.get());
  Play = std::make_unique<TFormDriver>(*Form);
  QVERIFY(Play->Show());
}

// Runs after a failed case as well. The driver works on the form, so it goes first, and the back
// end stays until the form is gone.
void WindowTest::cleanup() {
  Play.reset();
  Form.reset();
  Ui.reset();
}

// The link line takes the lowest 23 pixels and the panel the rest: 560 + 23 = 583. The positions
// of the four controls are relative to the panel, which is why their parent is checked too.
void WindowTest::designAtTheDesignResolution() {
  TForm1& form = *Form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Zarnel"));
  QCOMPARE(form.size(), QSize(1085, 583));
  QCOMPARE(form.StaticText1->geometry(), QRect(0, 560, 1085, 23));
  QCOMPARE(form.Panel1->geometry(), QRect(0, 0, 1085, 560));
  QCOMPARE(form.Label3->geometry(), QRect(680, 32, 313, 144));
  QCOMPARE(form.Words->geometry(), QRect(754, 208, 167, 281));
  QCOMPARE(form.Memo1->geometry(), QRect(32, 16, 601, 193));
  QCOMPARE(form.Lettergrid->geometry(), QRect(984, 184, 41, 337));
  for (QWidget* inPanel :
       {static_cast<QWidget*>(form.Label3), static_cast<QWidget*>(form.Words),
        static_cast<QWidget*>(form.Memo1), static_cast<QWidget*>(form.Lettergrid)}) {
    QCOMPARE(inPanel->parentWidget(), form.Panel1);
  }

  QCOMPARE(form.Lettergrid->columnCount(), 1);
  QCOMPARE(form.Lettergrid->rowCount(), 10);
  for (int row = 0; row < 10; ++row) {
    QCOMPARE(form.Lettergrid->CellRect(0, row).size(), QSize(32, 32));
    // Each cell is 32 pixels high with a line of 1 pixel below it, so the tops are 33 apart: row 9
    // starts at 297 and its last pixel row is 328.
    QCOMPARE(form.Lettergrid->CellRect(0, row).top(), row * 33);
  }
  QCOMPARE(form.Lettergrid->GridLineWidth(), 1);
  // QRect's bottom() is the last row inside the rectangle, so below the height means that the cell
  // is seen whole.
  QVERIFY(form.Lettergrid->CellRect(0, 9).bottom() < form.Lettergrid->viewport()->height());
}

void WindowTest::fontsAndColours() {
  TForm1& form = *Form;
  CheckFont(&form, {20, false});
  CheckFont(form.Panel1, {20, true});
  CheckFont(form.Label3, {20, true});
  CheckFont(form.Memo1, {20, true});
  CheckFont(form.Words, {23, true});
  CheckFont(form.Lettergrid, {23, true});
  CheckFont(form.StaticText1, {17, true, true});

  // Checks the conversion itself against known components before the controls are compared through
  // it.
  QCOMPARE(DesignColour(16383704), QColor(216, 254, 249));
  QCOMPARE(form.Words->palette().color(QPalette::Base), DesignColour(16383704));
  QCOMPARE(form.Lettergrid->Color(), DesignColour(16383704));
  // 15400959 is 0xEAFFFF, which gives red 255, green 255 and blue 234.
  QCOMPARE(form.Memo1->palette().color(QPalette::Base), DesignColour(15400959));
  QCOMPARE(form.StaticText1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // The window's background is the desktop's button colour, read at run time and not fixed by the
  // design.
  QCOMPARE(form.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
  QCOMPARE(form.Words->palette().color(QPalette::Text), QColor(Qt::black));
  QCOMPARE(form.Memo1->palette().color(QPalette::Text), QColor(Qt::black));
  QCOMPARE(form.Lettergrid->palette().color(QPalette::Text), QColor(Qt::black));
}

void WindowTest::textsOfTheWindow() {
  TForm1& form = *Form;
  // The double spaces and the space at the end belong to the text and are compared as they stand.
  QCOMPARE(form.Label3->text(),
           QStringLiteral("Select a partial word in the list below, then click the letter in the "
                          "righthand column  to complete the word.  Clicking a completed word "
                          "will return the final letter to the available letter list. "));
  QVERIFY(form.Label3->wordWrap());

  const QStringList words = {"AHE_", "BEE_", "CHU_", "DOR_", "GAV_",
                             "KIT_", "MIN_", "REA_", "SIG_", "TEA_"};
  QCOMPARE(form.Words->toPlainText(), words.join(QLatin1Char('\n')) + QLatin1Char('\n'));
  QCOMPARE(form.SelectedLine, 0);
  for (int row = 0; row < 10; ++row) QCOMPARE(Play->Cell(row), std::string(1, "DEFGHKLMNX"[row]));

  const QStringList description = form.Memo1->toPlainText().split(QLatin1Char('\n'));
  QCOMPARE(description.size(), 9);  // eight lines, each ended by a line break
  for (int line = 0; line < 5; ++line) QVERIFY(!description[line].isEmpty());
  QVERIFY(description[5].isEmpty());
  QVERIFY(description[6].contains(QStringLiteral("calendar, June 12, 2014")));
  QVERIFY(description[7].isEmpty());
  // The five lines are joined with spaces, so the phrase is found even where a line break divides
  // it.
  QVERIFY(description.mid(0, 5).join(' ').contains(QStringLiteral("four-letter English word")));

  QVERIFY(form.StaticText1->text().contains(QStringLiteral("2014")));
  QVERIFY(form.StaticText1->text().contains(QStringLiteral(ZARNEL_MAKER_URL)));
  QCOMPARE(form.StaticText1->alignment(), Qt::AlignCenter);
}

// The icon of the desktop entry: a cream square holding pale aqua letter boxes.
void WindowTest::windowHasTheProjectsIcon() {
  const QIcon icon = Form->windowIcon();
  QVERIFY(!icon.isNull());
  // The ratio of 1.0 keeps the pixmap at 128 by 128 real pixels, so the points below fall on the
  // same parts of the drawing on any screen.
  const QImage image = icon.pixmap(QSize(128, 128), 1.0).toImage();
  QCOMPARE(image.size(), QSize(128, 128));
  // The same two colours as the controls: FF FF EA is Memo1's 255, 255, 234, and D8 FE F9 is the
  // 216, 254, 249 of Words. The corner is fully transparent.
  QCOMPARE(image.pixelColor(64, 66), QColor(0xFF, 0xFF, 0xEA));
  QCOMPARE(image.pixelColor(20, 80), QColor(0xD8, 0xFE, 0xF9));
  QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void WindowTest::controlsBehaveAsDesigned() {
  TForm1& form = *Form;
  QCOMPARE(form.Words->lineWrapMode(), QPlainTextEdit::NoWrap);
  QCOMPARE(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // The casts give the list one element type, as the controls are of different classes.
  for (QAbstractScrollArea* control : {static_cast<QAbstractScrollArea*>(form.Words),
                                       static_cast<QAbstractScrollArea*>(form.Memo1),
                                       static_cast<QAbstractScrollArea*>(form.Lettergrid)}) {
    QCOMPARE(control->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(control->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }
  QVERIFY(!form.Words->isReadOnly());
  QVERIFY(!form.Memo1->isReadOnly());
  QCOMPARE(form.Lettergrid->editTriggers(), QAbstractItemView::NoEditTriggers);
  QCOMPARE(form.StaticText1->cursor().shape(), Qt::PointingHandCursor);

  // Tab order: Words, Memo1, Lettergrid, and round again; the link line takes no focus.
  QCOMPARE(QApplication::focusWidget(), form.Words);
  // A plain text edit by default types a tab character on this key, so these steps also show that
  // both memos let it move the focus.
  QTest::keyClick(form.Words, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form.Memo1);
  QTest::keyClick(form.Memo1, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form.Lettergrid);
  QTest::keyClick(form.Lettergrid, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form.Words);
  QCOMPARE(form.StaticText1->focusPolicy(), Qt::NoFocus);
}

// The window grows by 200 by 100 pixels and Words takes all of it: 167 + 200 = 367 and 281 + 100 =
// 381. The link line keeps its height and moves down to 683 - 23 = 660. Shrinking to 100 below the
// design in both directions leaves Words 67 by 181.
void WindowTest::onlyWordsStretchesWithTheWindow() {
  TForm1& form = *Form;
  form.resize(1285, 683);
  // The new size may arrive only after some events, so this comparison is tried again until it
  // holds; the ones after it then see the finished layout.
  QTRY_COMPARE(form.Panel1->geometry(), QRect(0, 0, 1285, 660));
  QCOMPARE(form.StaticText1->geometry(), QRect(0, 660, 1285, 23));
  QCOMPARE(form.Words->geometry(), QRect(754, 208, 367, 381));
  QCOMPARE(form.Label3->geometry(), QRect(680, 32, 313, 144));
  QCOMPARE(form.Memo1->geometry(), QRect(32, 16, 601, 193));
  QCOMPARE(form.Lettergrid->geometry(), QRect(984, 184, 41, 337));
  form.resize(985, 483);
  QTRY_COMPARE(form.Words->geometry(), QRect(754, 208, 67, 181));
}

// The marker follows the selection: a second click on the same line adds no second marker, and a
// click on another line removes the old one.
void WindowTest::clickInWordsSelectsTheLineUnderTheCaret() {
  Play->ClickLine(3);
  QCOMPARE(Play->Line(3), std::string("DOR_<=="));
  QCOMPARE(Form->SelectedLine, 3);
  Play->ClickLine(3);
  QCOMPARE(Play->Line(3), std::string("DOR_<=="));
  Play->ClickLine(5);
  QCOMPARE(Play->Line(3), std::string("DOR_"));
  QCOMPARE(Play->Line(5), std::string("KIT_<=="));
  // A Shift click selects from the caret: the line where the selection begins counts.
  Play->ClickLine(8, Qt::ShiftModifier);
  QCOMPARE(Form->SelectedLine, 5);
}

void WindowTest::secondPressOnTheCurrentCellPlacesAgain() {
  Play->ClickLine(9);
  Play->ClickCell(5);
  QCOMPARE(Play->Line(9), std::string("TEAK"));
  QCOMPARE(Play->Cell(5), std::string(" "));
  Play->ClickLine(9);  // takes the K back
  QCOMPARE(Play->Line(9), std::string("TEA_<=="));
  QCOMPARE(Play->Cell(5), std::string("K"));
  // Taking the K back leaves row 5 as the current cell. The next press there does not change the
  // current cell, yet it must place the letter.
  QCOMPARE(Form->Lettergrid->Current().Y, 5);
  Play->ClickCell(5);
  QCOMPARE(Play->Line(9), std::string("TEAK"));
  QCOMPARE(Play->Cell(5), std::string(" "));
  QCOMPARE(Ui->Beeps(), 0);
}

void WindowTest::downTriesTheNextLetter() {
  Play->ClickLine(9);
  Play->ClickCell(4);  // TEAH
  QCOMPARE(Ui->Beeps(), 1);
  QCOMPARE(Play->Line(9), std::string("TEA_<=="));
  QCOMPARE(QApplication::focusWidget(), Form->Lettergrid);
  Play->PressKey(Qt::Key_Down);
  QCOMPARE(Play->Line(9), std::string("TEAK"));
  QCOMPARE(Play->Cell(5), std::string(" "));
  QCOMPARE(Ui->Beeps(), 1);
}

void WindowTest::shiftPressAndDragPlaceNothing() {
  Play->ClickLine(9);
  // K would complete TEAK, so an unchanged line and no beep show that a press with Shift does not
  // even try the letter.
  Play->ClickCell(5, Qt::ShiftModifier);
  QCOMPARE(Play->Line(9), std::string("TEA_<=="));
  QCOMPARE(Ui->Beeps(), 0);

  QWidget* cells = Form->Lettergrid->viewport();
  // The press itself tries H and beeps once. The drag then passes over K in row 5, which would
  // fit, but the count of beeps stays at 1 and the column stays full.
  QTest::mousePress(cells, Qt::LeftButton, {}, Play->CellPoint(4));  // TEAH
  QTest::mouseMove(cells, Play->CellPoint(5));
  QTest::mouseMove(cells, Play->CellPoint(7));
  QTest::mouseRelease(cells, Qt::LeftButton, {}, Play->CellPoint(7));
  QCOMPARE(Play->Line(9), std::string("TEA_<=="));
  QCOMPARE(Ui->Beeps(), 1);
  for (int row = 0; row < 10; ++row) QCOMPARE(Play->Cell(row), std::string(1, "DEFGHKLMNX"[row]));
}

void WindowTest::clickBelowTheLastWordSelectsLine10AndKeepsTheOldMarker() {
  Play->ClickLine(3);
  Play->ClickBelowText();
  QCOMPARE(Form->SelectedLine, 10);
  QCOMPARE(Form->Words->verticalScrollBar()->value(), 0);  // all ten words still in view
  QCOMPARE(Play->Line(3), std::string("DOR_<=="));
  QCOMPARE(Play->Line(10), std::string());
  Play->ClickCell(5);
  QCOMPARE(Play->Line(3), std::string("DOR_<=="));
  QCOMPARE(Play->Cell(5), std::string("K"));
  QCOMPARE(Ui->Beeps(), 0);
  QVERIFY(Ui->Messages().empty());
}

// The rules read the lines afresh: a word completed by typing gives its typed letter back.
void WindowTest::typedTextTakesPartInTheRules() {
  Play->ClickLine(1);  // BEE_<==, the caret behind the marker
  QTest::keyClick(Form->Words, Qt::Key_End);
  // Four characters go, the blank and the three of the marker, which leaves BEE for the typed N.
  for (int i = 0; i < 4; ++i) QTest::keyClick(Form->Words, Qt::Key_Backspace);
  QTest::keyClicks(Form->Words, QStringLiteral("N"));
  QCOMPARE(Play->Line(1), std::string("BEEN"));
  Play->ClickLine(4);
  Play->ClickLine(1);
  QCOMPARE(Play->Line(1), std::string("BEE_<=="));
  QCOMPARE(Play->Cell(8), std::string("N"));
}

// A character beyond ASCII is one character of the board, and the messages show it as typed.
void WindowTest::typedCharactersCountOneByteEach() {
  // A QTextBlock is a handle into the document, so its text read further down includes the later
  // edits.
  QTextBlock line0 = Form->Words->document()->findBlockByNumber(0);
  Play->ClickLine(0);  // AHE_<==
  QTest::keyClick(Form->Words, Qt::Key_End);
  for (int i = 0; i < 4; ++i) QTest::keyClick(Form->Words, Qt::Key_Backspace);
  TypeText(Form->Words, QStringLiteral("\u00E9"));
  // The board holds this character as the single byte E9, where UTF-8 would need two. That keeps
  // the word at four bytes, with the typed character in the fourth place.
  QCOMPARE(Play->Line(0), std::string("AHE\xE9"));
  Play->ClickLine(0);
  QCOMPARE(Ui->Messages(),
           std::vector<std::string>{"Program error: invalid 4th letter \u00E9 in word list s"});
  Play->ClickLine(1);  // cuts line 0 back to its four characters, which it has
  QCOMPARE(line0.text(), QStringLiteral("AHE\u00E9"));

  Play->ClickLine(2);  // CHU_<==
  QTest::keyClick(Form->Words, Qt::Key_Home);
  // The three deletes take CHU and leave the blank and the marker. After the new letters are
  // typed, three backspaces at the end take the marker only, so the line has its four characters
  // again.
  for (int i = 0; i < 3; ++i) QTest::keyClick(Form->Words, Qt::Key_Delete);
  TypeText(Form->Words, QStringLiteral("\u00C4HE"));
  QTest::keyClick(Form->Words, Qt::Key_End);
  for (int i = 0; i < 3; ++i) QTest::keyClick(Form->Words, Qt::Key_Backspace);
  QCOMPARE(Play->Line(2), std::string("\xC4HE_"));
  Play->ClickLine(2);
  // The marker comes back behind the blank, so the line still counts as a beginning of three
  // letters and a blank.
  QCOMPARE(Play->Line(2), std::string("\xC4HE_<=="));
  Play->ClickCell(0);  // \xC4HED is no word
  QCOMPARE(Ui->Beeps(), 1);
  QCOMPARE(Form->Words->document()->findBlockByNumber(2).text(), QStringLiteral("\u00C4HE_<=="));
  for (int row = 0; row < 10; ++row) QCOMPARE(Play->Cell(row), std::string(1, "DEFGHKLMNX"[row]));
}

// Ctrl+V, Shift+Insert and a middle click with nothing on the clipboard, in both memos; then a
// paste of text.
void WindowTest::pasteOfNothingLeavesBothMemosAsTheyWere() {
  EmptyClipboardAndSelection();
  for (Platform::TMemo* memo : {Form->Words, Form->Memo1}) {
    const QString before = memo->toPlainText();
    PasteEveryWay(memo);
    QCOMPARE(memo->toPlainText(), before);
  }
  QGuiApplication::clipboard()->setText(QStringLiteral("Z"));
  Form->Words->setFocus();
  QTest::keyClick(Form->Words, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(Form->Words, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Play->Line(0), std::string("ZAHE_"));
}

// Unfocused and focused, with a range of cells selected: no cell of the column ever shows the
// highlight colour.
void WindowTest::letterColumnNeverShowsTheSelectionColour() {
  // The Shift press extends the selection from row 2 to row 6, so there are selected cells that
  // could show the highlight.
  Play->ClickCell(2);
  Play->ClickCell(6, Qt::ShiftModifier);
  const QColor highlight = Form->Lettergrid->palette().color(QPalette::Highlight);
  // Focused comes first, as the clicks have left the focus in the grid; moving it to Words
  // afterwards keeps the cells selected.
  for (bool focused : {true, false}) {
    if (!focused) Form->Words->setFocus();
    QCOMPARE(Form->Lettergrid->hasFocus(), focused);
    const QImage image = Form->Lettergrid->viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) QVERIFY(image.pixelColor(x, y) != highlight);
    }
  }
}

// The scripted back end records the address that the click asks for, and the comparison with a
// list of one shows that it was asked for exactly once.
void WindowTest::linkLineOpensTheMakersPage() {
  QTest::mouseClick(Form->StaticText1, Qt::LeftButton);
  QCOMPARE(Ui->Urls(), std::vector<std::string>{ZARNEL_MAKER_URL});
}

ZARNEL_WINDOW_TEST_MAIN(WindowTest)
#include "WindowTest.moc"
