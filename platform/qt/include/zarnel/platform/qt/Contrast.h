// How well one colour stands out against another, measured as the accessibility guidelines for
// the web do: the ratio of the two relative luminances, each plus 0.05, the lighter over the
// darker. 1 for the same colour, 21 for black on white; ordinary text wants at least 4.5.
#pragma once

#include <QColor>

namespace Platform {

inline constexpr double ReadableContrast = 4.5;

double RelativeLuminance(const QColor& Colour);
double ContrastRatio(const QColor& First, const QColor& Second);

// The colour nearest to colour, on its way to white or to black (whichever stands out more
// against background), that has at least ratio against background; colour itself when it has.
QColor StandingOut(const QColor& Colour, const QColor& Background, double Ratio);

}  // namespace Platform
