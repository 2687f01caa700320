#include "platform/Ui.h"

#include <stdexcept>
#include <utility>

namespace Platform {

namespace {

UiBackend* chosenBackend = nullptr;

}  // namespace

void SetUiBackend(UiBackend& backend) {
  chosenBackend = &backend;
}

UiBackend* ExchangeUiBackend(UiBackend* backend) {
  return std::exchange(chosenBackend, backend);
}

UiBackend& Ui() {
  if (chosenBackend == nullptr) throw std::logic_error("No user-interface back end was chosen");
  return *chosenBackend;
}

void ShowMessage(const std::string& text) {
  Ui().ShowMessage(text);
}

TModalResult MessageDlgConfirm(const std::string& text, TConfirmButtons buttons) {
  return Ui().Confirm(text, buttons);
}

bool TOpenDialog::Execute() {
  return Ui().ExecuteOpenDialog(*this);
}

}  // namespace Platform
