#include "zarnel/platform/qt/DesignScale.h"

#include <QFontMetricsF>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Platform {

int TextHeight(const QFont& Font) {
  return static_cast<int>(std::ceil(QFontMetricsF(Font).height()));
}

int MulDiv(int A, int B, int C) {
  const std::int64_t product = static_cast<std::int64_t>(A) * B;
  const std::int64_t rounded = (std::llabs(product) * 2 + std::llabs(C)) / (std::llabs(C) * 2);
  return static_cast<int>((product < 0) != (C < 0) ? -rounded : rounded);
}

TDesignScale::TDesignScale(double LogicalPixelsPerInch, double DevicePixelRatio,
                           const QString& FormFontFamily, int FormFontHeight, int DesignTextHeight)
    : ScreenDpi(static_cast<int>(std::lround(LogicalPixelsPerInch * DevicePixelRatio))),
      DevicePixelRatio(DevicePixelRatio),
      DesignTextHeight(DesignTextHeight) {
  QFont deviceFont(FormFontFamily);
  deviceFont.setPixelSize(CharacterHeight(FormFontHeight));
  ScaledFormTextHeight = TextHeight(deviceFont);
}

int TDesignScale::CharacterHeight(int DesignCharacterHeight) const {
  return MulDiv(DesignCharacterHeight, ScreenDpi, DesignPixelsPerInch);
}

// In points, because a height in device pixels is rarely a whole number of Qt's logical pixels.
QFont TDesignScale::Font(const QString& Family, int DesignCharacterHeight, bool Bold,
                         bool Underline) const {
  QFont font(Family);
  font.setPointSizeF(CharacterHeight(DesignCharacterHeight) * 72.0 / ScreenDpi);
  font.setBold(Bold);
  font.setUnderline(Underline);
  return font;
}

int TDesignScale::Length(int DesignLength) const {
  const int devicePixels = MulDiv(DesignLength, ScaledFormTextHeight, DesignTextHeight);
  return static_cast<int>(std::lround(devicePixels / DevicePixelRatio));
}

QRect TDesignScale::Rect(int Left, int Top, int Width, int Height) const {
  const int x = Length(Left);
  const int y = Length(Top);
  return QRect(x, y, Length(Left + Width) - x, Length(Top + Height) - y);
}

QSize TDesignScale::Size(int Width, int Height) const {
  return QSize(Length(Width), Length(Height));
}

}  // namespace Platform
