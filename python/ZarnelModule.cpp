// The word store for Python: zarnel.WordStore, with the store's errors as Python exceptions.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Arguments.h"
#include "Errors.h"
#include "WordCaster.h"
#include "zarnel/WordStore.h"

namespace py = pybind11;
using Zarnel::TWordStore;
using ZarnelPython::PathOf;
using ZarnelPython::TBytesView;
using ZarnelPython::TextOf;
using ZarnelPython::WordOf;
using ZarnelPython::WordsOf;

namespace {

// The optional turns into None or a tuple through pybind11/stl.h, so a word with three false
// attributes gives (False, False, False) and stays distinct from one the store lacks.
std::optional<std::tuple<bool, bool, bool>> Find(const TWordStore& Store, py::handle Word) {
  const auto attributes = Store.Find(TextOf(Word));
  if (!attributes) return std::nullopt;
  return std::make_tuple(attributes->A, attributes->B, attributes->C);
}

// Python's `in`: a str or bytes-like word, as with_prefix takes them; any other object is in no
// store, as in a set of str.
bool Contains(const TWordStore& Store, py::handle Word) {
  // A str lends its own UTF-8 bytes, which it keeps for as long as it lives, so the lookup copies
  // nothing. A str with a lone surrogate has no UTF-8 form: the call returns null with Python's
  // error set, and that error is passed on.
  if (PyUnicode_Check(Word.ptr())) {
    Py_ssize_t size = 0;
    const char* bytes = PyUnicode_AsUTF8AndSize(Word.ptr(), &size);
    if (bytes == nullptr) throw py::error_already_set();
    return Store.Contains(std::string_view(bytes, static_cast<std::size_t>(size)));
  }
  std::string text;
  // WordOf must run first, as it fills text; where it returns false the store is not asked, and
  // the answer is False rather than a TypeError.
  return WordOf(Word, text) && Store.Contains(text);
}

// The store that `in` asked last, found without a cast, which looks the type up and costs more
// than the lookup; a weak reference forgets it when it goes. Read and written under the
// interpreter's lock, and never destroyed: the interpreter may be gone by then.
struct TLastAsked {
  // Borrowed and compared by address alone, so it must be cleared when the object goes, before
  // another object can take the same address.
  PyObject* Self = nullptr;
  // Belongs to the object that Self names and is good only for as long as that object lives.
  const TWordStore* Store = nullptr;
  PyObject* Watch = nullptr;  // the weak reference, owned
};
TLastAsked LastAsked;

// Runs when the store watched goes and when StoreOf turns to another one. Dropping a weak
// reference whose store still lives drops its callback too, so a replaced entry leaves none
// waiting.
void Forget() {
  Py_CLEAR(LastAsked.Watch);
  LastAsked = {};
}

// Gives the C++ store behind Self, by one comparison when Self was asked last. When 1000 words are
// tested in a row against one store, the first test may cast and the other 999 do not; two stores
// asked in turn cast each time.
const TWordStore& StoreOf(PyObject* Self) {
  if (Self == LastAsked.Self) return *LastAsked.Store;
  const auto& store = py::handle(Self).cast<const TWordStore&>();
  // Made once, at the first miss, and kept for good: release() gives up pybind11's ownership, so
  // no destructor touches it at exit.
  static PyObject* const forget = py::cpp_function([](py::handle Reference) {
                                    // Only the weak reference now in use may clear the entry; the
                                    // end of another one says nothing about the store held here.
                                    if (Reference.ptr() == LastAsked.Watch) Forget();
                                  })
                                      .release()
                                      .ptr();
  // Made before the old entry is dropped, so a failure here throws with LastAsked still whole.
  PyObject* const watch = PyWeakref_NewRef(Self, forget);
  if (watch == nullptr) throw py::error_already_set();
  // Gives up the old weak reference, which the assignment below would otherwise overwrite and
  // leak.
  Forget();
  LastAsked = {Self, &store, watch};
  return store;
}

// The type's own `in` slot, called by Python without pybind11's dispatch of arguments.
int ContainsSlot(PyObject* Self, PyObject* Word) {
  // The slot answers 1 or 0, or -1 with Python's error set. The caught exception holds that error,
  // and restore() hands it back to the interpreter before the -1 is returned.
  try {
    return Contains(StoreOf(Self), Word) ? 1 : 0;
  } catch (py::error_already_set& Error) {
    Error.restore();
    return -1;
  }
}

// Python's iterator keeps copies of the two ends, not the range or the store, and turns each word
// into a str as it is asked for. Callers therefore add keep_alive<0, 1>, which holds the store for
// as long as the iterator lives.
py::iterator Iterate(const Zarnel::TWordRange& Range) {
  return py::make_iterator(Range.begin(), Range.end());
}

TWordStore FromWords(py::handle Words) {
  // Reading Python objects needs the interpreter's lock, so the words are gathered before it is
  // let go.
  const auto words = WordsOf(Words);
  // The lock is taken back on leaving the scope, by an exception too, so the error translator runs
  // with it held.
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
  // A bytearray or a writable memoryview could be changed by another thread, so the store is made
  // from these with the lock held.
  const TBytesView bytes(Data);
  return TWordStore::FromText(std::string_view(bytes.Data(), bytes.Size()));
}

// The words of a search, found without the interpreter's lock.
template <typename TSearch>
py::list ListOf(TSearch Search) {
  // One buffer of letters, where a vector of strings would allocate as it grows.
  std::string letters;
  // Where each word ends in letters: ant and bee give antbee with the ends 3 and 6, so word i runs
  // from the end before it up to ends[i].
  std::vector<std::size_t> ends;
  {
    // Search runs without the lock and must touch no Python object; the callers turn their
    // arguments into std::string first. An error it throws takes the lock back on its way out.
    const py::gil_scoped_release released;
    for (const auto word : Search()) {
      letters += word.View();
      ends.push_back(letters.size());
    }
  }
  // The words are ASCII letters: each str is made as such, with no decoding, and set in place.
  py::list words(ends.size());
  std::size_t begin = 0;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const auto length = static_cast<Py_ssize_t>(ends[i] - begin);
    // The limit 127 asks for a str of one byte per character, which is what lets memcpy fill it
    // below.
    PyObject* const text = PyUnicode_New(length, 127);
    if (text == nullptr) throw py::error_already_set();
    std::memcpy(PyUnicode_DATA(text), letters.data() + begin, static_cast<std::size_t>(length));
    // Takes over the reference to text and releases nothing in the slot, which is right only
    // because the list is new and its slots are still null.
    PyList_SET_ITEM(words.ptr(), static_cast<Py_ssize_t>(i), text);
    begin = ends[i];
  }
  return words;
}

// The methods that collections.abc.Set derives from `in`, iteration and len: comparisons with any
// set, `&`, `|`, `-`, `^` (which make stores of their words) and isdisjoint; equal stores hash
// alike, as frozensets do.
void ActAsASet(py::class_<TWordStore>& Store) {
  // The methods are copied because register, used below, makes isinstance true but passes no
  // methods on.
  const py::object set = py::module_::import("collections.abc").attr("Set");
  for (const char* name :
       {"__le__", "__lt__", "__eq__", "__ne__", "__gt__", "__ge__", "__and__", "__rand__", "__or__",
        "__ror__", "__sub__", "__rsub__", "__xor__", "__rxor__", "isdisjoint"})
    Store.attr(name) = set.attr(name);
  Store.attr("__hash__") = set.attr("_hash");
  // Set's own classmethod, not bound to Set: it makes a store of the words.
  Store.attr("_from_iterable") = set.attr("__dict__")["_from_iterable"];
  // Set's comparisons and operators test their operand with isinstance against Set, so without
  // this two stores would not compare by their words.
  set.attr("register")(Store);
}

std::string Repr(const TWordStore& Store) {
  constexpr std::size_t Shown = 3;
  std::string text = "<zarnel.WordStore of " + std::to_string(Store.Size()) +
                     (Store.Size() == 1 ? " word" : " words");
  std::size_t shown = 0;
  // The fourth word only shows that there are more: four words end in 'cat', ...> after the first
  // three, three words end without dots, and an empty store gives <zarnel.WordStore of 0 words>.
  for (const auto word : Store) {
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

// The name must be the one Python imports, as it also names the module's init function.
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
            // PathOf works on a Python object, so it comes before the lock is let go; the file is
            // then read while other threads run.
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
            // Text views the argument's own bytes. A str cannot change and the call holds it, so
            // the view stays good without the lock.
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
          [](const TWordStore& Store, py::handle PrefixObject) {
            return Iterate(Store.WithPrefix(TextOf(PrefixObject)));
          },
          py::arg("prefix"), py::keep_alive<0, 1>(),
          "The words that begin with prefix (ASCII case ignored), in ascending order.")
      .def(
          "words",
          [](const TWordStore& Store, char First, char Last, std::size_t MinLength,
             std::size_t MaxLength) {
            // pybind11 takes First and Last from a str of one character each, with a ValueError
            // for an empty or longer one, and refuses negative lengths with a TypeError.
            return Iterate(Store.Words(First, Last, MinLength, MaxLength));
          },
          py::arg("first"), py::arg("last"), py::arg("min_len"), py::arg("max_len"),
          py::keep_alive<0, 1>(),
          "The words whose first letter lies from first to last and whose length from min_len "
          "to max_len, in ascending order.")
      .def(
          "match",
          [](const TWordStore& Store, py::handle PatternObject) {
            const std::string pattern = TextOf(PatternObject);
            // The lambda may hold pattern by reference because ListOf runs the search to its end
            // before it returns.
            return ListOf([&] { return Store.Match(pattern); });
          },
          py::arg("pattern"),
          "A list of the words that match pattern, in ascending order, ASCII case ignored: a "
          "letter stands for itself, '?' for any one letter, '*' for any run of letters (none "
          "too), '[abc]' for one of the letters listed, '[a-e]' for one from a to e, '[^abc]' "
          "for one not listed. Raises PatternError, whose position names the fault, for a "
          "pattern that is none.")
      .def(
          "anagrams",
          [](const TWordStore& Store, py::handle LettersObject) {
            const std::string letters = TextOf(LettersObject);
            return ListOf([&] { return Store.Anagrams(letters); });
          },
          py::arg("letters"),
          "A list of the words that use exactly these letters, each as often as given, in "
          "ascending order; '?' is a blank for any letter. Raises PatternError for a character "
          "that is neither a letter nor '?'.")
      .def(
          "from_rack",
          [](const TWordStore& Store, py::handle LettersObject, std::size_t MinLength) {
            const std::string letters = TextOf(LettersObject);
            return ListOf([&] { return Store.FromRack(letters, MinLength); });
          },
          py::arg("letters"), py::arg("min_length") = 1,
          "A list of the words of at least min_length letters made of some of these letters, "
          "each used at most as often as given, in ascending order; '?' is a blank for any "
          "letter. Raises PatternError for a character that is neither a letter nor '?'.")
      .def(
          "prefixes",
          [](const TWordStore& Store, py::handle Word) { return Store.Prefixes(TextOf(Word)); },
          py::arg("word"),
          "A list of the stored words that begin word, shortest first, ASCII case ignored.")
      .def(
          "count_with_prefix",
          [](const TWordStore& Store, py::handle Prefix) {
            return Store.CountWithPrefix(TextOf(Prefix));
          },
          py::arg("prefix"),
          "How many words begin with prefix, as many as with_prefix gives, counted without "
          "making them.")
      .def(
          "to_bytes",
          [](const TWordStore& Store, bool PlainText) {
            // Declared outside the inner scope so that the text outlives it: the lock must be back
            // before the bytes object is made.
            std::string text;
            {
              const py::gil_scoped_release released;
              text =
                  Store.Text(PlainText ? TWordStore::TForm::PlainText : TWordStore::TForm::Encoded);
            }
            return py::bytes(text);
          },
          py::arg("plain_text") = false,
          "The bytes of the file that save writes, encoded or as plain text; from_bytes makes "
          "the store of them again.")
      .def("__copy__", [](py::object Self) { return Self; })
      .def(
          "__deepcopy__", [](py::object Self, py::handle) { return Self; }, py::arg("memo"))
      .def(py::pickle(
          [](const TWordStore& Store) {
            // The pickled state is a tuple of one item, the encoded bytes, which the function
            // below reads back from index 0.
            return py::make_tuple(py::bytes(Store.Text(TWordStore::TForm::Encoded)));
          },
          [](const py::tuple& State) {
            return TWordStore::FromText(State[0].cast<std::string_view>());
          }))
      .def_property_readonly("longest_length", &TWordStore::LongestLength,
                             "The length of the longest word; 0 for an empty store.")
      .def(
          "save",
          [](const TWordStore& Store, py::handle Path, std::optional<bool> PlainText) {
            const std::string path = PathOf(Path);
            const py::gil_scoped_release released;
            // None and False differ: for list.txt, None leaves the choice to Save, which goes by
            // the name and writes plain text, while False writes the encoded form.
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
  ActAsASet(store);
  // This must follow the definition of __contains__, since setting that attribute makes Python
  // fill the slot with its general one. A call of __contains__ by name still goes through
  // pybind11, to the same Contains.
  reinterpret_cast<PyTypeObject*>(store.ptr())->tp_as_sequence->sq_contains = &ContainsSlot;
}
