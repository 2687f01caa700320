/*
 * Keeps one process-wide pointer to the main form, unowned and null until one is registered.
 */
#include "zarnel/platform/Application.h"

namespace Platform {

namespace {

const void* registeredMainForm = nullptr;

}  // namespace

void RegisterMainForm(const void* Form) {
  registeredMainForm = Form;
}

const void* MainForm() {
  return registeredMainForm;
}

}  // namespace Platform
