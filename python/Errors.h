// The store's errors as Python exceptions: zarnel.WordStoreError and its kinds.
#pragma once

#include <pybind11/pybind11.h>

namespace ZarnelPython {

// Makes the exception classes, adds them to Module and translates the store's errors into them.
void AddErrors(pybind11::module_& Module);

}  // namespace ZarnelPython
