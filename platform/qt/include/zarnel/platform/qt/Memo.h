// A multi-line text box with a click event and access to its lines.
//
// The click event is raised when the left button is pressed and released inside the box, after
// the caret has moved to the point clicked (or a Shift press has extended the selection). The
// second press of a double click does not arm it again, so a double click raises it once. Moving
// the caret with the keyboard raises nothing.
//
// A text whose lines all fit but for the empty line after its last line break does not scroll.
// Its lines are single-byte strings (platform/qt/Text.h: FromSingleByte, ToSingleByte).
//
// Pasting a clipboard or selection that holds nothing inserts nothing.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "zarnel/platform/qt/Controls.h"

namespace Platform {

class TMemo : public QPlainTextEdit {
 public:
  explicit TMemo(QWidget* Parent);

  TNotifyEvent OnClick;

  // The lines are the text's paragraphs, split at its line breaks: a text that ends with a line
  // break has an empty last line.
  int LineCount() const;
  // The text of line index, 0 <= index < LineCount().
  std::string Line(int Index) const;
  // Replaces the text of line index, 0 <= index < LineCount(); the other lines stay. As when the
  // replacement is typed over the line, the caret ends behind the new text.
  void SetLine(int Index, const std::string& Text);
  // The whole text: each line followed by a line break.
  void SetLines(const std::vector<std::string>& Lines);

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  // Qt 6.4's text control fails on a paste of nothing: no data, or data that holds nothing.
  bool canInsertFromMimeData(const QMimeData* Source) const override;
  void insertFromMimeData(const QMimeData* Source) override;

 private:
  bool ClickArmed = false;
};

}  // namespace Platform
