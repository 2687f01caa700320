// The puzzle window at the screen's scale (ctest runs it on several screens, and with sizes below
// Qt's own asked for by QT_SCALE_FACTOR): every control of the panel keeps at least the design's
// smallest gap, scaled, to every other and stays inside the panel, and the instructions are not cut
// short; the whole window fits into the screen's free area, keeping its proportions, and is
// shrunk no more than it must be. At 96 pixels per inch the scaled font wraps the instructions
// into one more line than the scaled design has room for.
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <string>

#include "WindowTestMain.h"
#include "zarnel/platform/qt/DesignScale.h"
#include "zarnel/window/U_Zarnel.h"

namespace {

// The size the test was started with, before the application takes it from Qt.
const double AskedSizeFactor = [] {
  bool isNumber = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
  return isNumber ? factor : 1.0;
}();

// The space between two rectangles along the axis on which they are apart; negative when they
// overlap.
int Separation(const QRect& A, const QRect& B) {
  const int across = std::max(B.x() - (A.x() + A.width()), A.x() - (B.x() + B.width()));
  const int down = std::max(B.y() - (A.y() + A.height()), A.y() - (B.y() + B.height()));
  return std::max(across, down);
}

// The design's client area and its outer size, frame included.
const QSize DesignClient(1085, 583);
const QSize DesignOuter(1103, 628);

}  // namespace

class WindowScalesTest : public QObject {
  Q_OBJECT

 public:
  explicit WindowScalesTest(Platform::TApplication&) {}

 private slots:
  void init();
  void cleanup();
  void controlsKeepClearOfEachOther();
  void everyLetterCellIsSeenWhole();
  void everyWordLineAndTheLinkLineAreSeenWhole();
  void windowFitsTheScreenInProportion();
  void theDesignScreenShowsTheDesignAsDrawn();
  void aSmallerSizeAskedForIsDrawnWhole();

 private:
  U_Zarnel::TForm1* Form = nullptr;
};

void WindowScalesTest::init() {
  Form = new U_Zarnel::TForm1;
  Form->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form));
  const QSize available = Form->screen()->availableGeometry().size();
  qInfo("screen %dx%d at %d device pixels per inch, ratio %g; drawn at %d; window %dx%d",
        available.width(), available.height(), Form->Scale.ScreenPixelsPerInch(),
        Form->devicePixelRatioF(), Form->Scale.DrawnPixelsPerInch(), Form->width(), Form->height());
}

void WindowScalesTest::cleanup() {
  delete Form;
  Form = nullptr;
}

void WindowScalesTest::controlsKeepClearOfEachOther() {
  // Label3's bottom edge above Lettergrid's top in the design, scaled as the edges are.
  const int gap = Form->Scale.Length(184) - Form->Scale.Length(32 + 144);
  QVERIFY(gap > 0);

  const std::pair<const char*, QWidget*> controls[] = {{"Memo1", Form->Memo1},
                                                       {"Label3", Form->Label3},
                                                       {"Words", Form->Words},
                                                       {"Lettergrid", Form->Lettergrid}};
  for (const auto& [name, control] : controls) {
    QVERIFY2(Form->Panel1->rect().contains(control->geometry()), name);
    for (const auto& [otherName, other] : controls) {
      if (other == control) continue;
      const int separation = Separation(control->geometry(), other->geometry());
      QVERIFY2(separation >= gap, qPrintable(QStringLiteral("%1 and %2 are %3 pixels apart")
                                                 .arg(name, otherName)
                                                 .arg(separation)));
    }
  }
  QVERIFY(Form->Label3->heightForWidth(Form->Label3->width()) <= Form->Label3->height());
}

void WindowScalesTest::everyLetterCellIsSeenWhole() {
  const QRect shown = Form->Lettergrid->viewport()->rect();
  for (int row = 0; row < 10; ++row) {
    const QRect cell = Form->Lettergrid->CellRect(0, row);
    QVERIFY2(shown.contains(cell), qPrintable(QStringLiteral("row %1").arg(row)));
    // Not shrunk below the design's cell, scaled, by more than the pixel rounding takes.
    QVERIFY(cell.height() >= Form->Scale.Length(32) - 2);
  }
}

void WindowScalesTest::everyWordLineAndTheLinkLineAreSeenWhole() {
  QTextCursor lastWord(Form->Words->document()->findBlockByNumber(9));
  lastWord.movePosition(QTextCursor::EndOfBlock);
  const QRect lastLine = Form->Words->cursorRect(lastWord);
  QVERIFY2(lastLine.bottom() < Form->Words->viewport()->height(),
           qPrintable(QStringLiteral("the last word line ends at %1 of %2")
                          .arg(lastLine.bottom())
                          .arg(Form->Words->viewport()->height())));
  QVERIFY(QFontMetrics(Form->StaticText1->font()).height() <= Form->StaticText1->height());
}

void WindowScalesTest::windowFitsTheScreenInProportion() {
  const QSize available = Form->screen()->availableGeometry().size();
  // The design's frame, scaled with the rest, as a desktop's frame would take its room.
  const QSize outer =
      Form->size() + (Form->Scale.Size(DesignOuter.width(), DesignOuter.height()) -
                      Form->Scale.Size(DesignClient.width(), DesignClient.height()));
  const bool least = Form->Scale.DrawnPixelsPerInch() == Platform::LeastPixelsPerInch;
  QVERIFY2(least || (outer.width() <= available.width() && outer.height() <= available.height()),
           qPrintable(QStringLiteral("%1x%2").arg(outer.width()).arg(outer.height())));

  // Fonts, positions and sizes alike: the window's shape, and its height against its text's,
  // are the design's but for the rounding of whole pixels.
  const double shape = double(Form->width()) / Form->height();
  QVERIFY2(std::abs(shape / (double(DesignClient.width()) / DesignClient.height()) - 1) < 0.01,
           qPrintable(QString::number(shape)));
  const double textHeights = Form->height() / QFontMetricsF(Form->font()).height();
  QVERIFY2(std::abs(textHeights / (double(DesignClient.height()) / 23) - 1) < 0.15,
           qPrintable(QString::number(textHeights)));

  // Shrunk no more than it must be: one step larger, the design would not have fitted.
  if (Form->Scale.DrawnPixelsPerInch() < Form->Scale.ScreenPixelsPerInch() &&
      AskedSizeFactor >= 1) {
    const Platform::TDesignScale larger(
        (Form->Scale.DrawnPixelsPerInch() + 1) / Form->devicePixelRatioF(),
        Form->devicePixelRatioF(), QStringLiteral("Arial"), 20, 23);
    const QSize largerOuter = larger.Size(DesignOuter.width(), DesignOuter.height());
    QVERIFY(largerOuter.width() > available.width() || largerOuter.height() > available.height());
  }
}

void WindowScalesTest::theDesignScreenShowsTheDesignAsDrawn() {
  if (Form->Scale.ScreenPixelsPerInch() != Platform::DesignPixelsPerInch || AskedSizeFactor < 1)
    QSKIP("not the design's screen");
  QCOMPARE(Form->Scale.DrawnPixelsPerInch(), Platform::DesignPixelsPerInch);
  QCOMPARE(Form->size(), DesignClient);
}

void WindowScalesTest::aSmallerSizeAskedForIsDrawnWhole() {
  if (AskedSizeFactor >= 1) QSKIP("no smaller size asked for");
  // Qt itself paints its windows at whole pixels or more: its contents at a ratio below 1 do not
  // shrink with the window.
  QVERIFY(Form->devicePixelRatioF() >= 1);
  const Platform::TDesignScale full(Form->logicalDpiY(), Form->devicePixelRatioF(),
                                    QStringLiteral("Arial"), 20, 23);
  const double shrunk = double(Form->width()) / full.Length(DesignClient.width());
  QVERIFY2(std::abs(shrunk / AskedSizeFactor - 1) < 0.1, qPrintable(QString::number(shrunk)));
}

ZARNEL_WINDOW_TEST_MAIN(WindowScalesTest)
#include "WindowScalesTest.moc"
