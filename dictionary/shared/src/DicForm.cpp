#include "zarnel/dictionary/DicForm.h"

#include "zarnel/dictionary/DicDialog.h"
#include "zarnel/dictionary/SharedDics.h"
#include "zarnel/platform/Application.h"

namespace UDict {

TDicForm* DicForm = nullptr;

namespace {

// The answer Cancel for Dic when it is loaded and modified, offered for saving.
bool RefusesClose(TDic& Dic) {
  return Dic.Loaded && Dic.Modified && Dic.ConfirmSave() == Platform::TModalResult::mrCancel;
}

}  // namespace

TDicForm::TDicForm(const void* Owner) : Owner(Owner) {
  PrepareDicFileDialog(OpenDialog1);
}

void TDicForm::FormCloseQuery(void* /*Sender*/, bool& CanClose) {
  CanClose = true;
  if (RefusesClose(*MainDic)) CanClose = false;
  if (CanClose && RefusesClose(*SecondDic)) CanClose = false;
}

TDicForm* CreateDicForm() {
  DicForm = new TDicForm(Platform::MainForm());
  return DicForm;
}

}  // namespace UDict
