/*
 * Measures the contrast between two colours from their relative luminance and, by that measure,
 * shifts a colour towards white or black until it stands out from its background.
 */
#include "zarnel/platform/qt/Contrast.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

double LinearChannel(double Channel) {
  return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
}

QColor Mixed(const QColor& From, const QColor& To, double Share) {
  return QColor::fromRgbF(static_cast<float>(From.redF() + (To.redF() - From.redF()) * Share),
                          static_cast<float>(From.greenF() + (To.greenF() - From.greenF()) * Share),
                          static_cast<float>(From.blueF() + (To.blueF() - From.blueF()) * Share));
}

}  // namespace

double RelativeLuminance(const QColor& Colour) {
  return 0.2126 * LinearChannel(Colour.redF()) + 0.7152 * LinearChannel(Colour.greenF()) +
         0.0722 * LinearChannel(Colour.blueF());
}

double ContrastRatio(const QColor& First, const QColor& Second) {
  const double a = RelativeLuminance(First), b = RelativeLuminance(Second);
  // The order of the arguments does not matter: equal colours give 1, white and black (1 + 0.05) /
  // (0 + 0.05) = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor StandingOut(const QColor& Colour, const QColor& Background, double Ratio) {
  const QColor white(Qt::white), black(Qt::black);
  const QColor& away =
      ContrastRatio(white, Background) >= ContrastRatio(black, Background) ? white : black;
  constexpr int Steps = 100;
  // Step 0 is the colour unmixed, so one that already has the ratio keeps its shade. When 99
  // percent is still not enough, pure white or black is returned, even if that misses Ratio too.
  for (int step = 0; step < Steps; ++step) {
    const QColor mixed = Mixed(Colour, away, static_cast<double>(step) / Steps);
    if (ContrastRatio(mixed, Background) >= Ratio) return mixed;
  }
  return away;
}

}  // namespace Platform
