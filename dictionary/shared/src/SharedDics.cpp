// Both shared dictionaries in one unit, so that MainDic is surely created before SecondDic.
#include "zarnel/dictionary/SharedDics.h"

#include "zarnel/dictionary/DicDialog.h"
#include "zarnel/dictionary/DicForm.h"

namespace UDict {

TDic* const MainDic = new TDic(false);
TDic* const SecondDic = new TDic(false);

namespace {

Platform::TOpenDialog& DicFormDialog() {
  if (DicForm == nullptr) CreateDicForm();
  return DicForm->OpenDialog1;
}

// Every store of the program asks in DicForm's dialog from the start.
const bool AsksInDicForm = (SetDicFileDialogSource(&DicFormDialog), true);

}  // namespace

}  // namespace UDict
