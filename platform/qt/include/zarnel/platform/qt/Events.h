// Raising a control's event. An error that escapes a handler ends that handler only: it is shown
// in the application's error box and the program goes on, so no exception ever reaches Qt's event
// loop.
#pragma once

#include <functional>
#include <utility>

namespace Platform {

// Runs handler; false when it raised an error (which has then been shown).
bool RunGuarded(const std::function<void()>& Handler);

// Calls handler with args unless it is empty; false when it raised an error.
template <class THandler, class... TArgs>
bool RaiseEvent(const THandler& Handler, TArgs&&... Args) {
  return !Handler || RunGuarded([&] { Handler(std::forward<TArgs>(Args)...); });
}

}  // namespace Platform
