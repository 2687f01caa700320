// The word store for Python: zarnel.WordStore, with the store's errors as Python exceptions.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Arguments.h"
#include "Errors.h"
#include "zarnel/WordStore.h"

namespace py = pybind11;
using Zarnel::TWordStore;
using ZarnelPython::PathOf;
using ZarnelPython::TBytesView;
using ZarnelPython::WordOf;
using ZarnelPython::WordsOf;

namespace {

std::optional<std::tuple<bool, bool, bool>> Find(const TWordStore& Store, std::string_view Word) {
  const auto attributes = Store.Find(Word);
  if (!attributes) return std::nullopt;
  return std::make_tuple(attributes->A, attributes->B, attributes->C);
}

// Python's `in`: a str or bytes-like word, as with_prefix takes them; any other object is in no
// store, as in a set of str.
bool Contains(const TWordStore& Store, py::handle Word) {
  if (PyUnicode_Check(Word.ptr())) {
    Py_ssize_t size = 0;
    const char* bytes = PyUnicode_AsUTF8AndSize(Word.ptr(), &size);
    if (bytes == nullptr) throw py::error_already_set();
    return Store.Contains(std::string_view(bytes, static_cast<std::size_t>(size)));
  }
  std::string text;
  return WordOf(Word, text) && Store.Contains(text);
}

// The type's own `in` slot, called by Python without pybind11's dispatch of arguments, which
// costs more than the lookup.
int ContainsSlot(PyObject* Self, PyObject* Word) {
  try {
    return Contains(py::handle(Self).cast<const TWordStore&>(), Word) ? 1 : 0;
  } catch (py::error_already_set& Error) {
    Error.restore();
    return -1;
  }
}

py::iterator Iterate(const Zarnel::TWordRange& Range) {
  return py::make_iterator(Range.begin(), Range.end());
}

TWordStore FromWords(py::handle Words) {
  const auto words = WordsOf(Words);
  const py::gil_scoped_release released;
  return TWordStore::FromWords(words);
}

TWordStore FromBytes(py::handle Data) {
  if (PyBytes_Check(Data.ptr())) {
    // Bytes cannot change while the store is made without the lock.
    const std::string_view bytes = py::reinterpret_borrow<py::bytes>(Data);
    const py::gil_scoped_release released;
    return TWordStore::FromText(bytes);
  }
  const TBytesView bytes(Data);
  return TWordStore::FromText(std::string_view(bytes.Data(), bytes.Size()));
}

std::string Repr(const TWordStore& Store) {
  constexpr std::size_t Shown = 3;
  std::string text = "<zarnel.WordStore of " + std::to_string(Store.Size()) +
                     (Store.Size() == 1 ? " word" : " words");
  std::size_t shown = 0;
  for (const std::string_view word : Store) {
    text += shown == 0 ? ": " : ", ";
    if (shown++ == Shown) {
      text += "...";
      break;
    }
    text.append("'").append(word).append("'");
  }
  return text + ">";
}

}  // namespace

PYBIND11_MODULE(zarnel, Module) {
  Module.doc() =
      "Word lists as immutable, thread-safe word stores: load a plain-text or encoded list, look "
      "words up, list them by prefix or by letters and lengths, save them.";
  Module.attr("__version__") = ZARNEL_VERSION;
  ZarnelPython::AddErrors(Module);

  py::class_<TWordStore> store(
      Module, "WordStore",
      "An immutable store of distinct words of the letters a to z, each with "
      "three attributes. Any number of threads may use one at once.");
  store.def(py::init<>(), "An empty store.")
      .def(py::init(&FromWords), py::arg("words"), "A store of the given words, as from_words.")
      .def_static(
          "load",
          [](py::handle Path) {
            const std::string path = PathOf(Path);
            const py::gil_scoped_release released;
            return TWordStore::Load(path);
          },
          py::arg("path"),
          "Loads a word list file, plain text or encoded (told by its first byte); '-' "
          "is standard input. The path is a str, bytes or os.PathLike. Raises "
          "WordStoreFileError or BadEntryError.")
      .def_static("from_bytes", &FromBytes, py::arg("data"),
                  "A store of a word list file's bytes, of either form, from bytes, bytearray or "
                  "memoryview.")
      .def_static(
          "from_text",
          [](std::string_view Text) {
            const py::gil_scoped_release released;
            return TWordStore::FromText(Text);
          },
          py::arg("text"), "A store of the words of a text, as a plain-text list file gives them.")
      .def_static("from_words", &FromWords, py::arg("words"),
                  "A store of the given words (str or bytes-like), lower-cased, sorted and each "
                  "kept once. Raises BadEntryError for an empty word or one that holds a byte that "
                  "is no ASCII letter, TypeError for an item that is no word.")
      .def("__contains__", &Contains, py::arg("word"),
           "Whether the store holds the word, ASCII case ignored.")
      .def("__len__", &TWordStore::Size, "How many words the store holds.")
      .def("__repr__", &Repr)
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
          [](const TWordStore& Store, py::handle Path, std::optional<bool> PlainText) {
            const std::string path = PathOf(Path);
            const py::gil_scoped_release released;
            if (PlainText)
              Store.Save(path,
                         *PlainText ? TWordStore::TForm::PlainText : TWordStore::TForm::Encoded);
            else
              Store.Save(path);
          },
          py::arg("path"), py::arg("plain_text") = py::none(),
          "Saves the store, replacing a file only once the new one is complete: as plain text "
          "when plain_text is true, or, left out, when the name ends in '.txt'; encoded "
          "otherwise. The path is a str, bytes or os.PathLike. Raises WordStoreFileError.");
  reinterpret_cast<PyTypeObject*>(store.ptr())->tp_as_sequence->sq_contains = &ContainsSlot;
}
