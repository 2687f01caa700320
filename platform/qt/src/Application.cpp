/*
 * Installs this application's user-interface backend for as long as the application object lives,
 * and shows the registered main form centred on its screen before entering Qt's event loop.
 */
#include "zarnel/platform/qt/Application.h"

#include <QFileInfo>
#include <QScreen>

#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/qt/Text.h"

namespace Platform {

QString ApplicationTitle() {
  return QFileInfo(ToQString(ProgramFileName())).completeBaseName();
}

namespace {

double SizeFactor = 1;

}  // namespace

double DesignSizeFactor() {
  return SizeFactor;
}

// Must run before the Qt application is constructed, as Qt takes up both settings then. A factor
// of 0.8 is kept for DesignSizeFactor and removed from the environment, so that Qt does not apply
// it too; 1.5 stays there for Qt.
TApplication::TScalingPolicy::TScalingPolicy() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  bool isNumber = false;
  const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
  if (isNumber && asked > 0 && asked < 1) {
    SizeFactor = asked;
    qunsetenv("QT_SCALE_FACTOR");
  }
}

TApplication::TApplication(int& argc, char** argv)
    : QtApplication(argc, argv), Ui(ApplicationTitle()), PreviousUi(ExchangeUiBackend(&Ui)) {}

TApplication::~TApplication() {
  if (RegisteredMainForm) RegisterMainForm(nullptr);
  // Ui still exists here, since members are destroyed after this body.
  ExchangeUiBackend(PreviousUi);
}

int TApplication::Run() {
  if (RegisteredMainForm) {
    const QRect screen = RegisteredMainForm->screen()->availableGeometry();
    QRect frame = RegisteredMainForm->frameGeometry();
    frame.moveCenter(screen.center());
    RegisteredMainForm->move(frame.topLeft());
    RegisteredMainForm->show();
  }
  return QApplication::exec();
}

}  // namespace Platform
