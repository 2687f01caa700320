#include "Arguments.h"

#include <cstddef>

namespace py = pybind11;

namespace ZarnelPython {

TBytesView::TBytesView(py::handle Object) {
  if (PyObject_GetBuffer(Object.ptr(), &Buffer, PyBUF_SIMPLE) != 0) throw py::error_already_set();
}

TBytesView::~TBytesView() {
  PyBuffer_Release(&Buffer);
}

std::string PathOf(py::handle Path) {
  PyObject* converted = nullptr;
  // The conversion open() makes: os.fspath, the file system's encoding, and no NUL.
  if (PyUnicode_FSConverter(Path.ptr(), &converted) == 0) throw py::error_already_set();
  const py::bytes bytes = py::reinterpret_steal<py::bytes>(converted);
  return bytes;
}

bool WordOf(py::handle Word, std::string& Text) {
  if (PyUnicode_Check(Word.ptr())) {
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(Word.ptr(), &size);
    if (utf8 == nullptr) throw py::error_already_set();
    Text.assign(utf8, static_cast<std::size_t>(size));
    return true;
  }
  if (PyBytes_Check(Word.ptr())) {
    Text = py::reinterpret_borrow<py::bytes>(Word);
    return true;
  }
  if (!PyObject_CheckBuffer(Word.ptr())) return false;
  const TBytesView bytes(Word);
  Text.assign(bytes.Data(), bytes.Size());
  return true;
}

std::string TextOf(py::handle Word) {
  std::string text;
  if (!WordOf(Word, text))
    throw py::type_error("expected str or a bytes-like object, not " +
                         py::type::handle_of(Word).attr("__name__").cast<std::string>());
  return text;
}

std::vector<std::string> WordsOf(py::handle Words) {
  std::vector<std::string> words;
  std::size_t index = 0;
  for (const py::handle word : py::iter(Words)) {
    if (!WordOf(word, words.emplace_back()))
      throw py::type_error("word " + std::to_string(index) + " is " +
                           py::type::handle_of(word).attr("__name__").cast<std::string>() +
                           ", not str: " + py::repr(word).cast<std::string>());
    ++index;
  }
  return words;
}

}  // namespace ZarnelPython
