#include "zarnel/platform/qt/DesignScale.h"

#include <QFontMetricsF>
#include <algorithm>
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
                           const QString& FormFontFamily, int FormFontHeight, int DesignTextHeight,
                           const TDesignFit& Fit)
    : ScreenDpi(static_cast<int>(std::lround(LogicalPixelsPerInch * DevicePixelRatio))),
      DrawnDpi(ScreenDpi),
      DevicePixelRatio(DevicePixelRatio),
      FormFontFamily(FormFontFamily),
      FormFontHeight(FormFontHeight),
      DesignTextHeight(DesignTextHeight) {
  // A screen of low resolution is drawn on as it is; only what is chosen here stops at the least.
  const int least = std::min(ScreenDpi, LeastPixelsPerInch);
  DrawAt(std::max(least, static_cast<int>(std::lround(ScreenDpi * std::min(Fit.SizeFactor, 1.0)))));
  if (Fit.Available.isEmpty() || Fits(Fit)) return;
  // The size shrinks with the resolution, but by steps of whole pixels of text height: from the
  // resolution in proportion to the room, down until the design fits.
  const QSize outer = Size(Fit.DesignOuterSize.width(), Fit.DesignOuterSize.height());
  const double room = std::min(double(Fit.Available.width()) / outer.width(),
                               double(Fit.Available.height()) / outer.height());
  const int start = DrawnDpi;
  int dpi = std::max(least, std::min(start - 1, static_cast<int>(start * room)));
  DrawAt(dpi);
  while (dpi > least && !Fits(Fit)) DrawAt(--dpi);
  // The guess may leave room for a step or two more.
  while (dpi + 1 < start) {
    DrawAt(dpi + 1);
    if (!Fits(Fit)) {
      DrawAt(dpi);
      break;
    }
    ++dpi;
  }
}

void TDesignScale::DrawAt(int Dpi) {
  DrawnDpi = Dpi;
  QFont deviceFont(FormFontFamily);
  deviceFont.setPixelSize(CharacterHeight(FormFontHeight));
  ScaledFormTextHeight = TextHeight(deviceFont);
}

bool TDesignScale::Fits(const TDesignFit& Fit) const {
  const QSize outer = Size(Fit.DesignOuterSize.width(), Fit.DesignOuterSize.height());
  return outer.width() <= Fit.Available.width() && outer.height() <= Fit.Available.height();
}

int TDesignScale::CharacterHeight(int DesignCharacterHeight) const {
  return MulDiv(DesignCharacterHeight, DrawnDpi, DesignPixelsPerInch);
}

// In points at the screen's own resolution, because a height in device pixels is rarely a whole
// number of Qt's logical pixels.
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
