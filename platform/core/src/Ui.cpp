/*
 * Hands the program's dialogs to the back end chosen at the time of the call. The choice is a bare
 * pointer, never freed here, so a back end must outlive its use.
 */
#include "zarnel/platform/Ui.h"

#include <stdexcept>
#include <utility>

namespace Platform {

namespace {

UiBackend* chosenBackend = nullptr;

}  // namespace

void SetUiBackend(UiBackend& Backend) {
  chosenBackend = &Backend;
}

UiBackend* ExchangeUiBackend(UiBackend* Backend) {
  // Returns the former choice for the caller to restore; after a null, Ui() throws.
  return std::exchange(chosenBackend, Backend);
}

UiBackend& Ui() {
  if (chosenBackend == nullptr) throw std::logic_error("No user-interface back end was chosen");
  return *chosenBackend;
}

void ShowMessage(const std::string& Text) {
  Ui().ShowMessage(Text);
}

TModalResult MessageDlgConfirm(const std::string& Text, TConfirmButtons Buttons) {
  return Ui().Confirm(Text, Buttons);
}

bool TOpenDialog::Execute() {
  return Ui().ExecuteOpenDialog(*this);
}

}  // namespace Platform
