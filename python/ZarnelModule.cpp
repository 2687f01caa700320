// The word store for Python: zarnel.WordStore, with the store's errors as Python exceptions.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "zarnel/WordStore.h"

namespace py = pybind11;
using Zarnel::EWordStoreError;
using Zarnel::TWordStore;

namespace {

// zarnel.WordStoreError, and its two kinds: a file at fault (also an OSError) and a bad entry or
// word (also a ValueError).
PyObject* WordStoreError = nullptr;
PyObject* FileError = nullptr;
PyObject* BadEntryError = nullptr;

const char* KindName(EWordStoreError::TKind Kind) {
  switch (Kind) {
    case EWordStoreError::TKind::NotFound:
      return "not_found";
    case EWordStoreError::TKind::NotReadable:
      return "not_readable";
    case EWordStoreError::TKind::TooLarge:
      return "too_large";
    case EWordStoreError::TKind::OutOfMemory:
      return "out_of_memory";
    case EWordStoreError::TKind::BadEntry:
      return "bad_entry";
    case EWordStoreError::TKind::NotWritable:
      break;
  }
  return "not_writable";
}

void Raise(const EWordStoreError& Error) {
  const bool bad = Error.Kind() == EWordStoreError::TKind::BadEntry;
  PyObject* type = bad ? BadEntryError : FileError;
  // An OSError made with an errno and a text gives both as errno and strerror.
  py::object exception =
      Error.SystemError()
          ? py::reinterpret_borrow<py::object>(type)(Error.SystemError().value(), Error.what())
          : py::reinterpret_borrow<py::object>(type)(Error.what());
  exception.attr("kind") = KindName(Error.Kind());
  if (!Error.FileName().empty()) exception.attr("filename") = Error.FileName();
  PyErr_SetObject(type, exception.ptr());
}

std::optional<std::tuple<bool, bool, bool>> Find(const TWordStore& Store, std::string_view Word) {
  const auto attributes = Store.Find(Word);
  if (!attributes) return std::nullopt;
  return std::make_tuple(attributes->A, attributes->B, attributes->C);
}

// Python's `in`: a word that is no str is in no store, as in a set of str.
bool Contains(const TWordStore& Store, py::handle Word) {
  if (!PyUnicode_Check(Word.ptr())) return false;
  Py_ssize_t size = 0;
  const char* bytes = PyUnicode_AsUTF8AndSize(Word.ptr(), &size);
  if (bytes == nullptr) throw py::error_already_set();
  return Store.Contains(std::string_view(bytes, static_cast<std::size_t>(size)));
}

// The type's own `in` slot, called by Python without pybind11's dispatch of arguments, which
// costs more than the lookup.
int ContainsSlot(PyObject* Self, PyObject* Word) {
  try {
    // Python calls the slot only on a store, whose one C++ value lies where pybind11 keeps a
    // lone value: finding it there costs less than a cast, which looks the type up.
    auto* const instance = reinterpret_cast<py::detail::instance*>(Self);
    if (const auto* store = instance->get_value_and_holder().value_ptr<TWordStore>())
      return Contains(*store, Word) ? 1 : 0;
    return Contains(py::handle(Self).cast<const TWordStore&>(), Word) ? 1 : 0;
  } catch (py::error_already_set& Error) {
    Error.restore();
    return -1;
  }
}

py::iterator Iterate(const Zarnel::TWordRange& Range) {
  return py::make_iterator(Range.begin(), Range.end());
}

}  // namespace

PYBIND11_MODULE(zarnel, Module) {
  Module.doc() =
      "Word lists as immutable, thread-safe word stores: load a plain-text or encoded list, look "
      "words up, list them by prefix or by letters and lengths, save them.";

  WordStoreError = PyErr_NewExceptionWithDoc(
      "zarnel.WordStoreError", "A word store could not be made or saved; kind names why.",
      PyExc_Exception, nullptr);
  py::tuple fileBases = py::make_tuple(py::handle(WordStoreError), py::handle(PyExc_OSError));
  FileError = PyErr_NewExceptionWithDoc(
      "zarnel.WordStoreFileError",
      "A file could not be read or written (errno, strerror and filename as in OSError).",
      fileBases.ptr(), nullptr);
  py::tuple badBases = py::make_tuple(py::handle(WordStoreError), py::handle(PyExc_ValueError));
  BadEntryError = PyErr_NewExceptionWithDoc(
      "zarnel.BadEntryError", "An encoded entry breaks the rules, or a given word is no word.",
      badBases.ptr(), nullptr);
  Module.add_object("WordStoreError", py::handle(WordStoreError));
  Module.add_object("WordStoreFileError", py::handle(FileError));
  Module.add_object("BadEntryError", py::handle(BadEntryError));
  py::register_exception_translator([](std::exception_ptr Thrown) {
    try {
      if (Thrown) std::rethrow_exception(Thrown);
    } catch (const EWordStoreError& Error) {
      Raise(Error);
    }
  });

  py::class_<TWordStore> store(
      Module, "WordStore",
      "An immutable store of distinct words of the letters a to z, each with "
      "three attributes. Any number of threads may use one at once.");
  store.def(py::init<>(), "An empty store.")
      .def_static("load", &TWordStore::Load, py::arg("path"),
                  py::call_guard<py::gil_scoped_release>(),
                  "Loads a word list file, plain text or encoded (told by its first byte); '-' "
                  "is standard input. Raises WordStoreFileError or BadEntryError.")
      .def_static(
          "from_bytes",
          [](py::bytes Bytes) {
            std::string text = Bytes;
            const py::gil_scoped_release released;
            return TWordStore::FromText(text);
          },
          py::arg("data"), "A store of a word list file's bytes, of either form.")
      .def_static(
          "from_words",
          [](py::iterable Words) {
            std::vector<std::string> words;
            for (py::handle word : Words) words.push_back(word.cast<std::string>());
            const py::gil_scoped_release released;
            return TWordStore::FromWords(words);
          },
          py::arg("words"),
          "A store of the given words, lower-cased, sorted and each kept once. Raises "
          "BadEntryError for an empty word or one that holds a byte that is no ASCII letter.")
      .def("__contains__", &Contains, py::arg("word"),
           "Whether the store holds the word, ASCII case ignored.")
      .def("__len__", &TWordStore::Size, "How many words the store holds.")
      .def(
          "__iter__", [](const TWordStore& Store) { return Iterate(Store.All()); },
          py::keep_alive<0, 1>(), "All words, in ascending order.")
      .def("find", &Find, py::arg("word"),
           "The word's three attributes as a tuple (a, b, c), or None when the store does not "
           "hold it; ASCII case ignored.")
      .def(
          "with_prefix",
          [](const TWordStore& Store, std::string_view Prefix) {
            return Iterate(Store.WithPrefix(Prefix));
          },
          py::arg("prefix"), py::keep_alive<0, 1>(),
          "The words that begin with prefix (ASCII case ignored), in ascending order.")
      .def(
          "words",
          [](const TWordStore& Store, char First, char Last, std::size_t MinLength,
             std::size_t MaxLength) {
            return Iterate(Store.Words(First, Last, MinLength, MaxLength));
          },
          py::arg("first"), py::arg("last"), py::arg("min_len"), py::arg("max_len"),
          py::keep_alive<0, 1>(),
          "The words whose first letter lies from first to last and whose length from min_len "
          "to max_len, in ascending order.")
      .def_property_readonly("longest_length", &TWordStore::LongestLength,
                             "The length of the longest word; 0 for an empty store.")
      .def(
          "save",
          [](const TWordStore& Store, const std::string& Path, std::optional<bool> PlainText) {
            const py::gil_scoped_release released;
            if (PlainText)
              Store.Save(Path,
                         *PlainText ? TWordStore::TForm::PlainText : TWordStore::TForm::Encoded);
            else
              Store.Save(Path);
          },
          py::arg("path"), py::arg("plain_text") = py::none(),
          "Saves the store, replacing a file only once the new one is complete: as plain text "
          "when plain_text is true, or, left out, when the name ends in '.txt'; encoded "
          "otherwise. Raises WordStoreFileError.");
  reinterpret_cast<PyTypeObject*>(store.ptr())->tp_as_sequence->sq_contains = &ContainsSlot;
}
