// The window's text on light and dark desktops, judged by its rendered pixels: the controls with a
// design colour keep the design's black text on it (and a readable selection), the link line
// stands out on the window's background, and the rest follows the desktop.
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "ProgramFolder.h"
#include "RenderedText.h"
#include "WindowTestMain.h"
#include "zarnel/platform/qt/Contrast.h"
#include "zarnel/window/U_Zarnel.h"

using U_Zarnel::TForm1;

namespace {

const QColor LightAqua(216, 254, 249);
const QColor PaleCream(255, 255, 234);
const QColor DesignBlue(0, 0, 255);

// A colour scheme as qt6ct stores one: a colour for every palette role, in the roles' order.
QPalette SchemePalette(const QString& Colours) {
  QPalette palette;
  const QStringList list = Colours.split(QStringLiteral(", "));
  for (int role = 0; role < list.size(); ++role) {
    palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(list[role]));
  }
  return palette;
}

// The active colours of /usr/share/qt6ct/colors/darker.conf: light text, a dark grey window and
// base, and a link colour that does not stand out on the window.
QPalette DarkerScheme() {
  return SchemePalette(QStringLiteral(
      "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, "
      "#ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, "
      "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff"));
}

// The darker scheme with a light link colour of its own.
QPalette DarkSchemeWithReadableLink() {
  QPalette palette = DarkerScheme();
  palette.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
  return palette;
}

TRenderedText Rendered(QWidget* Control, const QRect& Part = {}) {
  const QImage image = Control->grab().toImage();
  return ReadRenderedText(Part.isNull() ? image : image.copy(Part));
}

// The first line's text selected; the part of the viewport that shows it.
QRect SelectFirstLine(Platform::TMemo* Memo) {
  QTextCursor cursor(Memo->document()->firstBlock());
  const QRect start = Memo->cursorRect(cursor);
  cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  Memo->setTextCursor(cursor);
  return QRect(start.topRight(), Memo->cursorRect(cursor).bottomLeft()).adjusted(1, 1, -1, -1);
}

}  // namespace

class WindowColoursTest : public QObject {
  Q_OBJECT

 public:
  explicit WindowColoursTest(Platform::TApplication&) : Desktop(QApplication::palette()) {}

 private slots:
  void initTestCase();
  void cleanup();
  void textStandsOut_data();
  void textStandsOut();

 private:
  QPalette Desktop;
  std::unique_ptr<TForm1> Form;
};

void WindowColoursTest::initTestCase() {
  WriteDicIni(QStringLiteral(ZARNEL_TEST_WORD_LIST));
}

void WindowColoursTest::cleanup() {
  Form.reset();
  QApplication::setPalette(Desktop);
}

void WindowColoursTest::textStandsOut_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<QColor>("link");  // the link colour expected, or invalid for any readable one
  QTest::newRow("light default") << Desktop << DesignBlue;
  QTest::newRow("darker scheme") << DarkerScheme() << QColor();
  QTest::newRow("dark with a readable link colour")
      << DarkSchemeWithReadableLink() << QColor(0x8A, 0xB4, 0xF8);
}

void WindowColoursTest::textStandsOut() {
  QFETCH(QPalette, palette);
  QFETCH(QColor, link);
  QApplication::setPalette(palette);
  Form = std::make_unique<TForm1>();
  Form->OnCreate(Form.get());
  Form->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form.get()));

  const struct {
    const char* Name;
    QWidget* Surface;
    QColor Background;
  } designed[] = {{"Words", Form->Words->viewport(), LightAqua},
                  {"Memo1", Form->Memo1->viewport(), PaleCream},
                  {"Lettergrid", Form->Lettergrid->viewport(), LightAqua}};
  for (const auto& control : designed) {
    const TRenderedText text = Rendered(control.Surface);
    QVERIFY2(text.Background == control.Background, control.Name);
    QVERIFY2(text.Ink == QColor(Qt::black), control.Name);
  }

  // Bold text of 20 pixels and more is large text, for which 3:1 is the readable contrast.
  for (Platform::TMemo* memo : {Form->Words, Form->Memo1}) {
    const QRect selected = SelectFirstLine(memo);
    const TRenderedText text = Rendered(memo->viewport(), selected);
    QVERIFY(text.Background != LightAqua && text.Background != PaleCream);
    QVERIFY2(text.Contrast >= 3.0, qPrintable(QString::number(text.Contrast)));
  }

  const TRenderedText label = Rendered(Form->Label3);
  QVERIFY2(label.Contrast >= Platform::ReadableContrast,
           qPrintable(QString::number(label.Contrast)));
  QCOMPARE(Form->Label3->palette().color(QPalette::WindowText),
           palette.color(QPalette::WindowText));

  const TRenderedText linkLine = Rendered(Form->StaticText1);
  QCOMPARE(linkLine.Background, palette.color(QPalette::Window));
  QVERIFY2(linkLine.Contrast >= Platform::ReadableContrast,
           qPrintable(QString::number(linkLine.Contrast)));
  if (link.isValid()) QCOMPARE(linkLine.Ink, link);
}

ZARNEL_WINDOW_TEST_MAIN(WindowColoursTest)
#include "WindowColoursTest.moc"
