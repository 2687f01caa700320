// The Qt back end's pure parts: navigation keys of a grid, open-dialog filters, design scaling,
// the single-byte text of the controls.
#include <QTest>
#include <cmath>

#include "zarnel/platform/qt/Contrast.h"
#include "zarnel/platform/qt/DesignScale.h"
#include "zarnel/platform/qt/FileDialogFilter.h"
#include "zarnel/platform/qt/GridKeys.h"
#include "zarnel/platform/qt/Text.h"

using Platform::TGridCoord;

// Lets the modifiers travel through a test data column, which stores its values by meta type.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class PlatformQtLogicTest : public QObject {
  Q_OBJECT

 private slots:
  void gridKeyTarget_data();
  void gridKeyTarget();
  void keysOutsideNavigationAreLeftToOthers();
  void filterBecomesQtNameFilters_data();
  void filterBecomesQtNameFilters();
  void mulDivRoundsHalvesAwayFromZero();
  void designFontHasTheDesignTextHeight();
  void designScaleFollowsScreenAndTextHeight();
  void designIsDrawnSmallerWhereAskedOrTooLarge_data();
  void designIsDrawnSmallerWhereAskedOrTooLarge();
  void textBecomesOneBytePerCharacter_data();
  void textBecomesOneBytePerCharacter();
  void everyByteComesBackUnchanged();
  void contrastRatios();
  void standingOutMovesAColourOnlyAsFarAsNeeded();
};

// One column of ten rows, all visible; a second table with four columns and rows 3 to 7 visible.
void PlatformQtLogicTest::gridKeyTarget_data() {
  QTest::addColumn<int>("colCount");
  QTest::addColumn<int>("topRow");
  QTest::addColumn<int>("lastVisibleRow");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("startCol");
  QTest::addColumn<int>("startRow");
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("row");

  const Qt::KeyboardModifiers none, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  // The values follow the columns above: the page (colCount, topRow, lastVisibleRow), the key and
  // its modifiers, the start cell, then the expected cell. Here Down goes from column 0, row 3 to
  // column 0, row 4.
  QTest::newRow("Down") << 1 << 0 << 9 << int(Qt::Key_Down) << none << 0 << 3 << 0 << 4;
  QTest::newRow("Shift+Down") << 1 << 0 << 9 << int(Qt::Key_Down) << shift << 0 << 3 << 0 << 4;
  QTest::newRow("Down on the last row")
      << 1 << 0 << 9 << int(Qt::Key_Down) << none << 0 << 9 << 0 << 9;
  QTest::newRow("Up") << 1 << 0 << 9 << int(Qt::Key_Up) << none << 0 << 3 << 0 << 2;
  QTest::newRow("Up on the first row")
      << 1 << 0 << 9 << int(Qt::Key_Up) << none << 0 << 0 << 0 << 0;
  // A page is the number of visible rows less one, here 9. From row 3 that would be row 12, which
  // is held at the last row, 9; Page Up would reach -6 and is held at 0.
  QTest::newRow("Page Down") << 1 << 0 << 9 << int(Qt::Key_PageDown) << none << 0 << 3 << 0 << 9;
  QTest::newRow("Page Up") << 1 << 0 << 9 << int(Qt::Key_PageUp) << none << 0 << 3 << 0 << 0;
  QTest::newRow("Ctrl+Home") << 1 << 0 << 9 << int(Qt::Key_Home) << ctrl << 0 << 6 << 0 << 0;
  QTest::newRow("Ctrl+Shift+End") << 1 << 0 << 9 << int(Qt::Key_End) << ctrlShift << 0 << 6 << 0
                                  << 9;
  QTest::newRow("Ctrl+Page Up") << 1 << 0 << 9 << int(Qt::Key_PageUp) << ctrl << 0 << 6 << 0 << 0;
  QTest::newRow("Ctrl+Page Down") << 1 << 0 << 9 << int(Qt::Key_PageDown) << ctrl << 0 << 6 << 0
                                  << 9;
  // Ctrl with an arrow gives the start cell back, which still counts as a target.
  QTest::newRow("Ctrl+Down stays") << 1 << 0 << 9 << int(Qt::Key_Down) << ctrl << 0 << 6 << 0 << 6;
  // With one column there is nowhere to go sideways, and the move does not run on into the next
  // row. Home and End without Ctrl also stay in their row.
  QTest::newRow("Left in one column")
      << 1 << 0 << 9 << int(Qt::Key_Left) << none << 0 << 6 << 0 << 6;
  QTest::newRow("Right in one column")
      << 1 << 0 << 9 << int(Qt::Key_Right) << none << 0 << 6 << 0 << 6;
  QTest::newRow("Home in one column")
      << 1 << 0 << 9 << int(Qt::Key_Home) << none << 0 << 6 << 0 << 6;
  QTest::newRow("End in one column") << 1 << 0 << 9 << int(Qt::Key_End) << none << 0 << 6 << 0 << 6;

  // Rows 3 to 7 are five rows, so the step is 4 and row 4 leads to row 8. That lies below the
  // visible rows: the target is bound by the grid, not by the page.
  QTest::newRow("Page Down by the page less one")
      << 4 << 3 << 7 << int(Qt::Key_PageDown) << none << 1 << 4 << 1 << 8;
  // Ctrl with the page keys stays within the visible rows, so this stops at row 3 and not at row
  // 0.
  QTest::newRow("Ctrl+Page Up to the top row")
      << 4 << 3 << 7 << int(Qt::Key_PageUp) << ctrl << 1 << 6 << 1 << 3;
  QTest::newRow("Ctrl+Page Down to the last visible row")
      << 4 << 3 << 7 << int(Qt::Key_PageDown) << ctrl << 1 << 4 << 1 << 7;
  // Ctrl+End ignores the visible rows and changes both coordinates: column 3 of four, row 9 of
  // ten.
  QTest::newRow("Ctrl+End to the last cell")
      << 4 << 3 << 7 << int(Qt::Key_End) << ctrl << 1 << 4 << 3 << 9;
  QTest::newRow("Home to the row's first cell")
      << 4 << 3 << 7 << int(Qt::Key_Home) << none << 2 << 4 << 0 << 4;
  QTest::newRow("End to the row's last cell")
      << 4 << 3 << 7 << int(Qt::Key_End) << none << 1 << 4 << 3 << 4;
  QTest::newRow("Right") << 4 << 3 << 7 << int(Qt::Key_Right) << none << 1 << 4 << 2 << 4;
}

void PlatformQtLogicTest::gridKeyTarget() {
  QFETCH(int, colCount);
  QFETCH(int, topRow);
  QFETCH(int, lastVisibleRow);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, startCol);
  QFETCH(int, startRow);
  QFETCH(int, col);
  QFETCH(int, row);
  // The row count is 10 in each data row, so it has no column of its own.
  const Platform::TGridPage page{colCount, 10, topRow, lastVisibleRow};
  const std::optional<TGridCoord> target =
      Platform::GridKeyTarget(key, modifiers, {startCol, startRow}, page);
  // A target is required even where it equals the start, as for Up on the first row. An empty
  // result is kept for keys that are not the grid's.
  QVERIFY(target.has_value());
  QCOMPARE(target->X, col);
  QCOMPARE(target->Y, row);
}

void PlatformQtLogicTest::keysOutsideNavigationAreLeftToOthers() {
  const Platform::TGridPage page{1, 10, 0, 9};
  for (int key : {int(Qt::Key_Tab), int(Qt::Key_A), int(Qt::Key_Space), int(Qt::Key_Return)}) {
    QVERIFY(!Platform::GridKeyTarget(key, Qt::NoModifier, {0, 3}, page));
  }
  // Ctrl does not turn a letter into a navigation key.
  QVERIFY(!Platform::GridKeyTarget(Qt::Key_A, Qt::ControlModifier, {0, 3}, page));
}

void PlatformQtLogicTest::filterBecomesQtNameFilters_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QStringList>("nameFilters");
  // Descriptions and patterns alternate between the bars. A description stays whole even if it
  // already names its pattern, and the pattern is added in parentheses of its own, where Qt looks
  // for it. "*.*" becomes "*", because in Qt's wildcards the dot would have to be in the file
  // name.
  QTest::newRow("dictionary chooser")
      << "Dictionaries (*.dic)|*.dic|Text files (*.txt)|*.txt|Any file (*.*)|*.*"
      << QStringList{"Dictionaries (*.dic) (*.dic)", "Text files (*.txt) (*.txt)",
                     "Any file (*.*) (*)"};
  // Semicolons separate the patterns in the source format, spaces in Qt's.
  QTest::newRow("several patterns")
      << "Word lists|*.dic;*.txt" << QStringList{"Word lists (*.dic *.txt)"};
  // A last description with no pattern after it is dropped.
  QTest::newRow("description without pattern") << "Text|*.txt|Other" << QStringList{"Text (*.txt)"};
  QTest::newRow("empty") << "" << QStringList{};
}

void PlatformQtLogicTest::filterBecomesQtNameFilters() {
  QFETCH(QString, filter);
  QFETCH(QStringList, nameFilters);
  QCOMPARE(Platform::ToQtNameFilters(filter.toStdString()), nameFilters);
}

void PlatformQtLogicTest::mulDivRoundsHalvesAwayFromZero() {
  QCOMPARE(Platform::MulDiv(20, 96, 120), 16);
  QCOMPARE(Platform::MulDiv(17, 96, 120), 14);  // 13.6
  QCOMPARE(Platform::MulDiv(23, 96, 120), 18);  // 18.4
  // 2.5 becomes 3 and, in the next check, -2.5 becomes -3; adding a half and rounding down would
  // give -2 there.
  QCOMPARE(Platform::MulDiv(5, 1, 2), 3);
  QCOMPARE(Platform::MulDiv(-5, 1, 2), -3);
  QCOMPARE(Platform::MulDiv(754, 18, 23), 590);  // 590.09
}

// The design's form font, Arial at character height 20, has the text height 23 with the metric-
// compatible font the system matches for Arial; so at 120 pixels per inch the design is kept.
void PlatformQtLogicTest::designFontHasTheDesignTextHeight() {
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(20);
  QCOMPARE(Platform::TextHeight(arial), 23);
  // 16 is the design's height 20 taken from 120 to 96 pixels per inch. Its text height, 18, is the
  // one the scaling test below expects at 96.
  arial.setPixelSize(16);
  QCOMPARE(Platform::TextHeight(arial), 18);

  // The arguments are the logical resolution, the device pixel ratio, the form font and its design
  // height, and the text height the design was made for. Here the measured height is also 23, so
  // lengths scale by 23/23.
  const Platform::TDesignScale design(120, 1.0, QStringLiteral("Arial"), 20, 23);
  QCOMPARE(design.FormTextHeight(), 23);
  QCOMPARE(design.Rect(754, 208, 167, 281), QRect(754, 208, 167, 281));
  // 17 pixels at 120 per inch are 17 * 72 / 120 = 10.2 points.
  QCOMPARE(design.Font(QStringLiteral("Arial"), 17, true, true).pointSizeF(), 17 * 0.6);
}

// Fonts follow the screen's device pixels per inch, lengths the text height; Qt is given both in
// its logical pixels.
void PlatformQtLogicTest::designScaleFollowsScreenAndTextHeight() {
  // The form font becomes 16 pixels high with text height 18, so lengths scale by 18/23 and not by
  // 96/120.
  const Platform::TDesignScale screen96(96, 1.0, QStringLiteral("Arial"), 20, 23);
  QCOMPARE(screen96.ScreenPixelsPerInch(), 96);
  QCOMPARE(screen96.FormTextHeight(), 18);
  const QFont font = screen96.Font(QStringLiteral("Arial"), 23, true);
  QCOMPARE(font.pointSizeF(), 18 * 72.0 / 96);  // 18 pixels at 96 pixels per inch
  QVERIFY(font.bold());
  QVERIFY(!font.underline());
  // Edges scale, so the right edge 754 + 167 = 921 lands where 921 alone would.
  const QRect words = screen96.Rect(754, 208, 167, 281);
  QCOMPARE(words.left(), 590);
  // 921 * 18 / 23 is 720.8, so the right edge is 721 and the width 131.
  QCOMPARE(words.left() + words.width(), Platform::MulDiv(921, 18, 23));
  QCOMPARE(screen96.Size(1085, 583), QSize(849, 456));

  // 120 device pixels per inch as 96 logical ones at a ratio of 1.25: the design, in Qt's pixels.
  const Platform::TDesignScale ratio125(96, 1.25, QStringLiteral("Arial"), 20, 23);
  QCOMPARE(ratio125.ScreenPixelsPerInch(), 120);
  QCOMPARE(ratio125.FormTextHeight(), 23);
  // The text height is the design's own, so 1085 stays 1085 device pixels, and 1085 / 1.25 = 868
  // logical ones.
  QCOMPARE(ratio125.Length(1085), 868);
  // 20 device pixels are 16 logical ones, and 16 * 72 / 96 = 12 points.
  QCOMPARE(ratio125.Font(QStringLiteral("Arial"), 20).pointSizeF(), 12.0);

  // A high-density screen: 192 device pixels per inch, Arial 32 with text height 36.
  const Platform::TDesignScale ratio2(96, 2.0, QStringLiteral("Arial"), 20, 23);
  QCOMPARE(ratio2.FormTextHeight(), 36);
  QCOMPARE(ratio2.Length(754), 590);  // 1180 device pixels
}

void PlatformQtLogicTest::designIsDrawnSmallerWhereAskedOrTooLarge_data() {
  QTest::addColumn<double>("logicalDpi");
  QTest::addColumn<double>("ratio");
  QTest::addColumn<double>("sizeFactor");
  QTest::addColumn<QSize>("available");
  QTest::addColumn<int>("drawnDpi");  // -1: the largest at which the design fits
  const QSize roomy(1920, 1200);
  QTest::newRow("the design's screen") << 120.0 << 1.0 << 1.0 << roomy << 120;
  // A default QSize is invalid and stands for no limit on the space.
  QTest::newRow("no bound") << 192.0 << 1.0 << 1.0 << QSize() << 192;
  QTest::newRow("half asked for") << 120.0 << 1.0 << 0.5 << roomy << 60;
  // The factor applies to the device resolution: 96 * 2 * 0.75 = 144.
  QTest::newRow("three quarters at ratio 2") << 96.0 << 2.0 << 0.75 << roomy << 144;
  // 120 * 0.1 would be 12, but the drawn resolution is not taken below 48.
  QTest::newRow("a tenth: the least") << 120.0 << 1.0 << 0.1 << roomy << 48;
  // The lower limit never enlarges: on a screen of 40 the limit is 40 itself, although half of it
  // was asked for.
  QTest::newRow("a screen below the least") << 40.0 << 1.0 << 0.5 << roomy << 40;
  QTest::newRow("192 on a small screen") << 192.0 << 1.0 << 1.0 << QSize(1600, 1000) << -1;
  // The available size is in logical pixels, so at ratio 2 this is the same 1600 by 1000 device
  // pixels as in the row before.
  QTest::newRow("192 at ratio 2 on a small one") << 96.0 << 2.0 << 1.0 << QSize(800, 500) << -1;
  // The design does not fit here even at 48, and 48 is kept all the same.
  QTest::newRow("a tiny screen: the least") << 120.0 << 1.0 << 1.0 << QSize(100, 100) << 48;
}

// Drawn smaller, the design keeps its rules: fonts by the drawn resolution, lengths by the text
// height that gives, and points given to Qt at the screen's own resolution.
void PlatformQtLogicTest::designIsDrawnSmallerWhereAskedOrTooLarge() {
  QFETCH(double, logicalDpi);
  QFETCH(double, ratio);
  QFETCH(double, sizeFactor);
  QFETCH(QSize, available);
  QFETCH(int, drawnDpi);
  const QString arial = QStringLiteral("Arial");
  const QSize outer(1103, 628);
  const Platform::TDesignScale scale(
      logicalDpi, ratio, arial, 20, 23,
      {.SizeFactor = sizeFactor, .DesignOuterSize = outer, .Available = available});
  const int screenDpi = static_cast<int>(std::lround(logicalDpi * ratio));
  QCOMPARE(scale.ScreenPixelsPerInch(), screenDpi);
  // For these rows the test checks the property instead of a fixed number: the design fits at the
  // resolution found and no longer fits at one more.
  if (drawnDpi < 0) {
    QVERIFY(scale.DrawnPixelsPerInch() < screenDpi);
    const QSize drawn = scale.Size(outer.width(), outer.height());
    QVERIFY(drawn.width() <= available.width() && drawn.height() <= available.height());
    // Built without limits, so it really draws at the higher resolution. Dividing by the ratio
    // turns device pixels per inch back into the logical ones the constructor takes.
    const Platform::TDesignScale larger((scale.DrawnPixelsPerInch() + 1) / ratio, ratio, arial, 20,
                                        23);
    const QSize tooLarge = larger.Size(outer.width(), outer.height());
    QVERIFY(tooLarge.width() > available.width() || tooLarge.height() > available.height());
    // Replaces the -1, so that the checks below serve both kinds of row.
    drawnDpi = scale.DrawnPixelsPerInch();
  }
  QCOMPARE(scale.DrawnPixelsPerInch(), drawnDpi);
  // The same as the design on a screen of the drawn resolution, in this screen's logical pixels.
  const Platform::TDesignScale asDrawn(drawnDpi / ratio, ratio, arial, 20, 23);
  QCOMPARE(scale.FormTextHeight(), asDrawn.FormTextHeight());
  QCOMPARE(scale.Rect(754, 208, 167, 281), asDrawn.Rect(754, 208, 167, 281));
  // In whole logical pixels, never more than the scaled height.
  const double logicalPixels = scale.Font(arial, 23, true).pointSizeF() * screenDpi / ratio / 72;
  // Rounded down, not to the nearest: at 192 per inch and ratio 1, 23 * 192 / 120 = 36.8 gives 36.
  // The tiny addend keeps a whole number that comes out a hair too small from dropping by one.
  QCOMPARE(logicalPixels, std::floor(23.0 * drawnDpi / 120 / ratio + 1e-9));
}

void PlatformQtLogicTest::textBecomesOneBytePerCharacter_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("shownAgain");
  QTest::newRow("ASCII") << "AHE_<==" << QByteArray("AHE_<==") << "AHE_<==";
  QTest::newRow("Latin-1 letters")
      << QStringLiteral("\u00C4HE\u00E9\u00FF") << QByteArray("\xC4HE\xE9\xFF")
      << QStringLiteral("\u00C4HE\u00E9\u00FF");
  // These characters lie beyond Latin-1 in Unicode but have a single byte in the set: U+20AC, for
  // instance, becomes 0x80.
  QTest::newRow("the set's own 0x80 to 0x9F")
      << QStringLiteral("\u20AC\u0160\u0161\u0178\u2014") << QByteArray("\x80\x8A\x9A\x9F\x97")
      << QStringLiteral("\u20AC\u0160\u0161\u0178\u2014");
  // The letter and its combining accent are joined before conversion, so two characters give one
  // byte and come back as the joined form.
  QTest::newRow("accent typed apart")
      << QStringLiteral("e\u0301") << QByteArray("\xE9") << QStringLiteral("\u00E9");
  // One question mark stands for each character, not for each UTF-16 unit: U+1F600 takes two units
  // in a QString but gives a single mark.
  QTest::newRow("outside the set")
      << QStringLiteral("\u0142\u4E2D\U0001F600x") << QByteArray("???x") << "???x";
  // Byte 0x80 belongs to U+20AC in this set. Passing U+0080 through as that byte would bring back
  // a different character.
  QTest::newRow("Latin-1's control in the set's place")
      << QStringLiteral("\u0080") << QByteArray("?") << "?";
}

void PlatformQtLogicTest::textBecomesOneBytePerCharacter() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, shownAgain);
  const std::string converted = Platform::ToSingleByte(text);
  QCOMPARE(QByteArray::fromStdString(converted), bytes);
  QCOMPARE(Platform::FromSingleByte(converted), shownAgain);
}

// Covers bytes that the set gives no printable character as well, and the zero byte, which must
// not end the text early. The size check shows that no byte was dropped or widened to two units.
void PlatformQtLogicTest::everyByteComesBackUnchanged() {
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  const QString text = Platform::FromSingleByte(every);
  QCOMPARE(text.size(), 256);
  QCOMPARE(Platform::ToSingleByte(text), every);
}

void PlatformQtLogicTest::contrastRatios() {
  // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so white on black gives
  // 1.05 / 0.05 = 21, the largest value. The order of the arguments does not matter, and equal
  // colours give 1.
  QCOMPARE(Platform::ContrastRatio(Qt::black, Qt::white), 21.0);
  QCOMPARE(Platform::ContrastRatio(Qt::white, Qt::black), 21.0);
  QCOMPARE(Platform::ContrastRatio(QColor(0x42, 0x42, 0x45), QColor(0x42, 0x42, 0x45)), 1.0);
  // Pure blue has luminance 0.0722, and 1.05 / 0.1222 is about 8.59.
  QVERIFY(qAbs(Platform::ContrastRatio(QColor(0, 0, 255), Qt::white) - 8.59) < 0.01);
  QVERIFY(qAbs(Platform::ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) - 4.48) < 0.01);
}

void PlatformQtLogicTest::standingOutMovesAColourOnlyAsFarAsNeeded() {
  const QColor blue(0, 0, 255);
  // Blue already has a ratio of about 7.5 on this light grey, so it comes back unchanged.
  QCOMPARE(Platform::StandingOut(blue, QColor(0xEF, 0xEF, 0xEF), 4.5), blue);
  for (const QColor& dark :
       {QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20), QColor(Qt::black)}) {
    const QColor lighter = Platform::StandingOut(blue, dark, 4.5);
    QVERIFY(Platform::ContrastRatio(lighter, dark) >= 4.5);
    QVERIFY(Platform::ContrastRatio(lighter, dark) < 4.8);  // no lighter than it needs to be
    // Blue is already full, so lightening towards white raises only red and green, and by equal
    // amounts.
    QCOMPARE(lighter.blue(), 255);
    QVERIFY(lighter.red() == lighter.green() && lighter.red() > 0);
  }
  // On a mid grey black stands out more: the blue darkens.
  const QColor darker = Platform::StandingOut(blue, QColor(0x80, 0x80, 0x80), 4.5);
  QVERIFY(Platform::ContrastRatio(darker, QColor(0x80, 0x80, 0x80)) >= 4.5);
  // Towards black only the blue part falls; red has nothing to lose.
  QVERIFY(darker.blue() < 255 && darker.red() == 0);
  // A ratio that neither black nor white reaches there: as far as the colour can go.
  QCOMPARE(Platform::StandingOut(blue, QColor(0x76, 0x76, 0x76), 7.0), QColor(Qt::black));
}

// The test class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(PlatformQtLogicTest)
#include "PlatformQtLogicTest.moc"
