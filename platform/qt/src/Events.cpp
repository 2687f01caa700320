/*
 * Runs a handler and turns an exception from it, or from calling an empty function, into an error
 * box and a false result.
 */
#include "zarnel/platform/qt/Events.h"

#include <exception>

#include "zarnel/platform/Ui.h"

namespace Platform {

bool RunGuarded(const std::function<void()>& Handler) {
  try {
    Handler();
    return true;
  } catch (const std::exception& error) {
    Ui().ShowError(error.what());
  } catch (...) {
    Ui().ShowError("Unknown error");
  }
  return false;
}

}  // namespace Platform
