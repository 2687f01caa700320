// A word that a store's range gives becomes a Python str, as the text it holds.
#pragma once

#include <pybind11/pybind11.h>

#include <string_view>

#include "zarnel/Word.h"

namespace pybind11::detail {

template <>
struct type_caster<Zarnel::TWord> {
  PYBIND11_TYPE_CASTER(Zarnel::TWord, const_name("str"));

  // Python never gives a word: a store takes text.
  bool load(handle /*Source*/, bool /*Convert*/) { return false; }

  static handle cast(const Zarnel::TWord& Word, return_value_policy /*Policy*/, handle /*Parent*/) {
    const std::string_view letters = Word;
    return PyUnicode_FromStringAndSize(letters.data(), static_cast<Py_ssize_t>(letters.size()));
  }
};

}  // namespace pybind11::detail
