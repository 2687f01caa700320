// The puzzle window at the screen's scale (ctest runs it at several): every control of the panel
// keeps at least the design's smallest gap, scaled, to every other and stays inside the panel, and
// the instructions are not cut short. At 96 pixels per inch the scaled font wraps them into one
// more line than the scaled design has room for.
#include <QTest>
#include <string>

#include "WindowTestMain.h"
#include "zarnel/platform/qt/DesignScale.h"
#include "zarnel/window/U_Zarnel.h"

namespace {

// The space between two rectangles along the axis on which they are apart; negative when they
// overlap.
int Separation(const QRect& A, const QRect& B) {
  const int across = std::max(B.x() - (A.x() + A.width()), A.x() - (B.x() + B.width()));
  const int down = std::max(B.y() - (A.y() + A.height()), A.y() - (B.y() + B.height()));
  return std::max(across, down);
}

}  // namespace

class WindowScalesTest : public QObject {
  Q_OBJECT

 public:
  explicit WindowScalesTest(Platform::TApplication&) {}

 private slots:
  void controlsKeepClearOfEachOther();
};

void WindowScalesTest::controlsKeepClearOfEachOther() {
  U_Zarnel::TForm1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const Platform::TDesignScale scale(form.logicalDpiY(), form.devicePixelRatioF(),
                                     QStringLiteral("Arial"), 20, 23);
  // Label3's bottom edge above Lettergrid's top in the design, scaled as the edges are.
  const int gap = scale.Length(184) - scale.Length(32 + 144);
  qInfo("%d device pixels per inch, smallest gap %d", scale.ScreenPixelsPerInch(), gap);

  const std::pair<const char*, QWidget*> controls[] = {{"Memo1", form.Memo1},
                                                       {"Label3", form.Label3},
                                                       {"Words", form.Words},
                                                       {"Lettergrid", form.Lettergrid}};
  for (const auto& [name, control] : controls) {
    QVERIFY2(form.Panel1->rect().contains(control->geometry()), name);
    for (const auto& [otherName, other] : controls) {
      if (other == control) continue;
      const int separation = Separation(control->geometry(), other->geometry());
      QVERIFY2(separation >= gap, qPrintable(QStringLiteral("%1 and %2 are %3 pixels apart")
                                                 .arg(name, otherName)
                                                 .arg(separation)));
    }
  }
  QVERIFY(form.Label3->heightForWidth(form.Label3->width()) <= form.Label3->height());
}

ZARNEL_WINDOW_TEST_MAIN(WindowScalesTest)
#include "WindowScalesTest.moc"
