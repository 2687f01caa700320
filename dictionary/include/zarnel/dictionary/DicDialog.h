// The file dialog in which a word store asks for a dictionary file. A program with the shared
// dictionaries asks in DicForm's dialog, made on first need; any other in one that the store makes
// at its first use. Either keeps its settings from one question to the next.
#pragma once

#include "zarnel/Export.h"

#include "zarnel/platform/Ui.h"

namespace UDict {

ZARNEL_API Platform::TOpenDialog& DicFileDialog();

// The settings a dictionary dialog starts with: its title, its filter and default extension.
ZARNEL_API void PrepareDicFileDialog(Platform::TOpenDialog& Dialog);

// Where DicFileDialog takes the dialog from from now on.
ZARNEL_API void SetDicFileDialogSource(Platform::TOpenDialog& (*Source)());

}  // namespace UDict
