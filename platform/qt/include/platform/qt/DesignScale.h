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
int TextHeight(const QFont& font);

// a * b / c, rounded to the nearest whole number (halves away from zero).
int MulDiv(int a, int b, int c);

class TDesignScale {
 public:
  // logicalPixelsPerInch and devicePixelRatio: the screen's, as Qt reports them. The form's font
  // in the design: its family, its character height and the text height it has there.
  TDesignScale(double logicalPixelsPerInch, double devicePixelRatio, const QString& formFontFamily,
               int formFontHeight, int designTextHeight);

  // A font of this family and style at a design character height.
  QFont Font(const QString& family, int designCharacterHeight, bool bold = false,
             bool underline = false) const;
  int Length(int designLength) const;
  QRect Rect(int left, int top, int width, int height) const;
  QSize Size(int width, int height) const;

  // In device pixels.
  int ScreenPixelsPerInch() const { return screenPixelsPerInch_; }
  int FormTextHeight() const { return formTextHeight_; }

 private:
  int CharacterHeight(int designCharacterHeight) const;

  int screenPixelsPerInch_;
  double devicePixelRatio_;
  int designTextHeight_;
  int formTextHeight_;
};

}  // namespace Platform
