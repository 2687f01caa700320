// A window designed at 120 pixels per inch, shown on the screen at hand. Font heights scale with
// the screen's pixels per inch; positions and sizes with the text height that the form's font
// then has, over the design's text height. Positions and sizes are scaled edge by edge, so
// controls that meet in the design still meet.
//
// The screen's pixels are its device pixels: where Qt scales the window by a device pixel ratio,
// the design is scaled to device pixels first and then given to Qt in its logical pixels.
//
// The design may be drawn at fewer pixels per inch than the screen has: at a size below Qt's own
// that the user asked for, and where the design would be larger than the screen's free area. It
// is then drawn as on a screen of that resolution, fonts, positions and sizes alike, so that it
// keeps its proportions; never below LeastPixelsPerInch, where the letters would be too small to
// play with.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace Platform {

inline constexpr int DesignPixelsPerInch = 120;
// The smallest resolution the design is drawn at by choice: its form font is 8 pixels high.
inline constexpr int LeastPixelsPerInch = 48;

// The text height of a font as the window design counts it: its ascent and descent together,
// rounded up to whole pixels. For Arial at a character height of 20 pixels this is 23.
int TextHeight(const QFont& Font);

// a * b / c, rounded to the nearest whole number (halves away from zero).
int MulDiv(int A, int B, int C);

// How small the design is to be drawn on its screen.
struct TDesignFit {
  // The share of the screen's resolution to draw at, 1 or less.
  double SizeFactor = 1;
  // The design's outer size, frame included, and the screen's free area in Qt's logical pixels
  // that it has to fit into; an empty area sets no bound.
  QSize DesignOuterSize;
  QSize Available;
};

class TDesignScale {
 public:
  // logicalPixelsPerInch and devicePixelRatio: the screen's, as Qt reports them. The form's font
  // in the design: its family, its character height and the text height it has there.
  TDesignScale(double LogicalPixelsPerInch, double DevicePixelRatio, const QString& FormFontFamily,
               int FormFontHeight, int DesignTextHeight, const TDesignFit& Fit = {});

  // A font of this family and style at a design character height.
  QFont Font(const QString& Family, int DesignCharacterHeight, bool Bold = false,
             bool Underline = false) const;
  int Length(int DesignLength) const;
  QRect Rect(int Left, int Top, int Width, int Height) const;
  QSize Size(int Width, int Height) const;

  // In device pixels.
  int ScreenPixelsPerInch() const { return ScreenDpi; }
  // The resolution the design is drawn at: the screen's unless the fit made it less.
  int DrawnPixelsPerInch() const { return DrawnDpi; }
  int FormTextHeight() const { return ScaledFormTextHeight; }

 private:
  // A font's scaled character height, in Qt's logical pixels.
  int LogicalPixelHeight(int DesignCharacterHeight) const;
  // Draws the design at Dpi from now on.
  void DrawAt(int Dpi);
  bool Fits(const TDesignFit& Fit) const;

  int ScreenDpi;
  int DrawnDpi;
  double DevicePixelRatio;
  QString FormFontFamily;
  int FormFontHeight;
  int DesignTextHeight;
  int ScaledFormTextHeight = 0;
};

}  // namespace Platform
