#include "platform/qt/Application.h"

#include <QFileInfo>
#include <QScreen>

#include "platform/FileNames.h"
#include "platform/qt/Text.h"

namespace Platform {

QString ApplicationTitle() {
  return QFileInfo(ToQString(ProgramFileName())).completeBaseName();
}

TApplication::TScalingPolicy::TScalingPolicy() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

TApplication::TApplication(int& argc, char** argv)
    : qtApplication_(argc, argv), ui_(ApplicationTitle()), previousUi_(ExchangeUiBackend(&ui_)) {}

TApplication::~TApplication() {
  if (mainForm_) RegisterMainForm(nullptr);
  ExchangeUiBackend(previousUi_);
}

int TApplication::Run() {
  if (mainForm_) {
    const QRect screen = mainForm_->screen()->availableGeometry();
    QRect frame = mainForm_->frameGeometry();
    frame.moveCenter(screen.center());
    mainForm_->move(frame.topLeft());
    mainForm_->show();
  }
  return QApplication::exec();
}

}  // namespace Platform
