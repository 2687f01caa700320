#include "platform/qt/Contrast.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

double LinearChannel(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * LinearChannel(colour.redF()) + 0.7152 * LinearChannel(colour.greenF()) +
         0.0722 * LinearChannel(colour.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first), b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor StandingOut(const QColor& colour, const QColor& background, double ratio) {
  const QColor white(Qt::white), black(Qt::black);
  const QColor& away =
      ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
  constexpr int Steps = 100;
  for (int step = 0; step < Steps; ++step) {
    const QColor mixed = Mixed(colour, away, static_cast<double>(step) / Steps);
    if (ContrastRatio(mixed, background) >= ratio) return mixed;
  }
  return away;
}

}  // namespace Platform
