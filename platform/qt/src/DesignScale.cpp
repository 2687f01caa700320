#include "platform/qt/DesignScale.h"

#include <QFontMetricsF>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Platform {

int TextHeight(const QFont& font) {
  return static_cast<int>(std::ceil(QFontMetricsF(font).height()));
}

int MulDiv(int a, int b, int c) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t rounded = (std::llabs(product) * 2 + std::llabs(c)) / (std::llabs(c) * 2);
  return static_cast<int>((product < 0) != (c < 0) ? -rounded : rounded);
}

TDesignScale::TDesignScale(double logicalPixelsPerInch, double devicePixelRatio,
                           const QString& formFontFamily, int formFontHeight, int designTextHeight)
    : screenPixelsPerInch_(static_cast<int>(std::lround(logicalPixelsPerInch * devicePixelRatio))),
      devicePixelRatio_(devicePixelRatio),
      designTextHeight_(designTextHeight) {
  QFont deviceFont(formFontFamily);
  deviceFont.setPixelSize(CharacterHeight(formFontHeight));
  formTextHeight_ = TextHeight(deviceFont);
}

int TDesignScale::CharacterHeight(int designCharacterHeight) const {
  return MulDiv(designCharacterHeight, screenPixelsPerInch_, DesignPixelsPerInch);
}

// In points, because a height in device pixels is rarely a whole number of Qt's logical pixels.
QFont TDesignScale::Font(const QString& family, int designCharacterHeight, bool bold,
                         bool underline) const {
  QFont font(family);
  font.setPointSizeF(CharacterHeight(designCharacterHeight) * 72.0 / screenPixelsPerInch_);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

int TDesignScale::Length(int designLength) const {
  const int devicePixels = MulDiv(designLength, formTextHeight_, designTextHeight_);
  return static_cast<int>(std::lround(devicePixels / devicePixelRatio_));
}

QRect TDesignScale::Rect(int left, int top, int width, int height) const {
  const int x = Length(left);
  const int y = Length(top);
  return QRect(x, y, Length(left + width) - x, Length(top + height) - y);
}

QSize TDesignScale::Size(int width, int height) const {
  return QSize(Length(width), Length(height));
}

}  // namespace Platform
