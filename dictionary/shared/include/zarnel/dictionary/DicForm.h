// The dictionary unit's own form. It is never shown, so it needs no toolkit: it only keeps its
// description, hosts the file dialog through which a dictionary file is picked, and offers the
// shared dictionaries for saving in its close check.
#pragma once

#include <string>

#include "zarnel/platform/Ui.h"

namespace UDict {

struct TFormFont {
  std::string Name = "MS Sans Serif";
  int Height = -14;
  std::string Charset = "default";
  std::string Color = "clWindowText";
  // Empty: neither bold, italic, underlined nor struck out.
  std::string Style;
};

class TDicForm {
 public:
  // Owner: the form that releases this one, or nullptr for none.
  explicit TDicForm(const void* Owner);

  // Lets the close go on unless a loaded, modified MainDic, then SecondDic, answers Cancel when
  // offered for saving. Sender is not read.
  void FormCloseQuery(void* Sender, bool& CanClose);

  const void* Owner;
  std::string Name = "DicForm";
  std::string Caption = "DicForm";
  // Designed at 120 pixels per inch.
  int Left = 326;
  int Top = 158;
  int Width = 435;
  int Height = 300;
  int PixelsPerInch = 120;
  std::string Color = "clBtnFace";
  TFormFont Font;
  void (TDicForm::*OnCloseQuery)(void* Sender, bool& CanClose) = &TDicForm::FormCloseQuery;
  // The dialog keeps the platform's options: no read-only box, resizable, and a typed name of a
  // file that does not exist is returned like any other.
  Platform::TOpenDialog OpenDialog1;
};

// The one TDicForm; nullptr until CreateDicForm has run.
extern TDicForm* DicForm;

// Creates the form, owned by the main form registered at the time (none while the main window is
// itself being created), stores it in DicForm and gives it. Callers call it only while DicForm is
// nullptr; the form is never released before the program ends.
TDicForm* CreateDicForm();

}  // namespace UDict
