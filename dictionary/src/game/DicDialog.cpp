/*
 * Hands out the open-file dialog for choosing a dictionary through a replaceable function pointer,
 * which is read on every request, so a new source takes effect from the next one.
 */
#include "zarnel/dictionary/DicDialog.h"

namespace UDict {

namespace {

Platform::TOpenDialog& StoreDialog() {
  // Built on first use and then shared, so a title or file name left by one caller is still there
  // for the next.
  static Platform::TOpenDialog Dialog = [] {
    Platform::TOpenDialog Prepared;
    PrepareDicFileDialog(Prepared);
    return Prepared;
  }();
  return Dialog;
}

using TDialogSource = Platform::TOpenDialog& (*)();

// Constant-initialised: choosing the store's own dialog runs nothing before main.
constinit TDialogSource Source = &StoreDialog;

}  // namespace

Platform::TOpenDialog& DicFileDialog() {
  return Source();
}

void PrepareDicFileDialog(Platform::TOpenDialog& Dialog) {
  Dialog.Title = "Select a dictionary";
  Dialog.Filter = "Dictionaries (*.dic)|*.dic|Text files (*.txt)|*.txt|Any file (*.*)|*.*";
  Dialog.DefaultExt = "*.dic";
  Dialog.FilterIndex = 1;
}

void SetDicFileDialogSource(Platform::TOpenDialog& (*NewSource)()) {
  Source = NewSource;
}

}  // namespace UDict
