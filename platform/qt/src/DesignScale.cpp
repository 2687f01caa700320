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
  deviceFont.setPixelSize(
      static_cast<int>(std::lround(LogicalPixelHeight(FormFontHeight) * DevicePixelRatio)));
  ScaledFormTextHeight = TextHeight(deviceFont);
}

bool TDesignScale::Fits(const TDesignFit& Fit) const {
  const QSize outer = Size(Fit.DesignOuterSize.width(), Fit.DesignOuterSize.height());
  return outer.width() <= Fit.Available.width() && outer.height() <= Fit.Available.height();
}

// Qt draws a font at whole logical pixels only, rounding what it is given. Where that is more
// than the scaled height (27.6 pixels for the word list at 144 pixels per inch, 18.4 logical ones
// at a ratio of 2), the text needs more room than the lengths, scaled by the form's text height,
// give it, and the word list's last line is cut. The height is rounded down instead.
int TDesignScale::LogicalPixelHeight(int DesignCharacterHeight) const {
  const std::int64_t scaled = static_cast<std::int64_t>(DesignCharacterHeight) * DrawnDpi;
  const double logical = double(scaled) / DesignPixelsPerInch / DevicePixelRatio;
  return std::max(1, static_cast<int>(std::floor(logical + 1e-9)));
}

// In points at the screen's own resolution.
QFont TDesignScale::Font(const QString& Family, int DesignCharacterHeight, bool Bold,
                         bool Underline) const {
  QFont font(Family);
  font.setPointSizeF(LogicalPixelHeight(DesignCharacterHeight) * DevicePixelRatio * 72.0 /
                     ScreenDpi);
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
