// Reading text off rendered pixels: the background is the colour most pixels have, the ink the
// pixel that stands out most against it (the full colour inside a glyph's strokes).
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>

#include "zarnel/platform/qt/Contrast.h"

struct TRenderedText {
  QColor Background;
  QColor Ink;
  double Contrast = 1.0;
};

inline TRenderedText ReadRenderedText(const QImage& Image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < Image.height(); ++y) {
    for (int x = 0; x < Image.width(); ++x) ++counts[Image.pixel(x, y) | 0xFF000000u];
  }
  TRenderedText text;
  int most = 0;
  for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
    if (count.value() > most) {
      most = count.value();
      text.Background = QColor(count.key());
    }
  }
  text.Ink = text.Background;
  for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
    const double contrast = Platform::ContrastRatio(QColor(count.key()), text.Background);
    if (contrast > text.Contrast) {
      text.Contrast = contrast;
      text.Ink = QColor(count.key());
    }
  }
  return text;
}
