// A window designed at 120 pixels per inch, shown on the screen at hand. Font heights scale with
// the screen's pixels per inch; positions and sizes with the text height that the form's font
// then has, over the design's text height. Positions and sizes are scaled edge by edge, so
// controls that meet in the design still meet.
//
// The screen's pixels are its device pixels: where Qt scales the window by a device pixel ratio,
// the design is scaled to device pixels first and then given to Qt in its logical pixels.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace Platform {

inline constexpr int DesignPixelsPerInch = 120;

// The text height of a font as the window design counts it: its ascent and descent together,
// rounded up to whole pixels. For Arial at a character height of 20 pixels this is 23.
int TextHeight(const QFont& Font);

// a * b / c, rounded to the nearest whole number (halves away from zero).
int MulDiv(int A, int B, int C);

class TDesignScale {
 public:
  // logicalPixelsPerInch and devicePixelRatio: the screen's, as Qt reports them. The form's font
  // in the design: its family, its character height and the text height it has there.
  TDesignScale(double LogicalPixelsPerInch, double DevicePixelRatio, const QString& FormFontFamily,
               int FormFontHeight, int DesignTextHeight);

  // A font of this family and style at a design character height.
  QFont Font(const QString& Family, int DesignCharacterHeight, bool Bold = false,
             bool Underline = false) const;
  int Length(int DesignLength) const;
  QRect Rect(int Left, int Top, int Width, int Height) const;
  QSize Size(int Width, int Height) const;

  // In device pixels.
  int ScreenPixelsPerInch() const { return ScreenDpi; }
  int FormTextHeight() const { return ScaledFormTextHeight; }

 private:
  int CharacterHeight(int DesignCharacterHeight) const;

  int ScreenDpi;
  double DevicePixelRatio;
  int DesignTextHeight;
  int ScaledFormTextHeight;
};

}  // namespace Platform
