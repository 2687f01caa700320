#include "Errors.h"

#include <exception>
#include <string>

#include "zarnel/WordStore.h"

namespace py = pybind11;
using Zarnel::EWordStoreError;

namespace ZarnelPython {

namespace {

// zarnel.WordStoreError, and its kinds: a file at fault (also an OSError), a bad entry or word
// (also a ValueError), and memory running out (also a MemoryError).
PyObject* WordStoreError = nullptr;
PyObject* FileError = nullptr;
PyObject* BadEntryError = nullptr;
PyObject* MemoryError = nullptr;
// A pattern or letters that a search refuses (also a ValueError).
PyObject* PatternError = nullptr;
// The file error's subclasses for the errno-specific OSErrors, such as IsADirectoryError, made
// when first raised: callers catch those as they would for open().
PyObject* FileErrorsByClass = nullptr;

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

// The file error class for an errno: the one that also derives from the class OSError(errno)
// would be, or the plain file error when that is OSError itself.
py::object FileErrorFor(int ErrorNumber) {
  const py::handle osError(PyExc_OSError);
  const py::handle specific = py::type::handle_of(osError(ErrorNumber, ""));
  if (specific.is(osError)) return py::reinterpret_borrow<py::object>(FileError);
  const py::dict made = py::reinterpret_borrow<py::dict>(FileErrorsByClass);
  if (made.contains(specific)) return made[specific];
  const std::string name = "WordStore" + specific.attr("__name__").cast<std::string>();
  py::object type = py::reinterpret_borrow<py::object>(reinterpret_cast<PyObject*>(&PyType_Type))(
      name, py::make_tuple(py::handle(FileError), specific), py::dict());
  type.attr("__module__") = "zarnel";
  made[specific] = type;
  return type;
}

void Raise(const EWordStoreError& Error) {
  py::object type;
  if (Error.Kind() == EWordStoreError::TKind::BadEntry)
    type = py::reinterpret_borrow<py::object>(BadEntryError);
  else if (Error.Kind() == EWordStoreError::TKind::OutOfMemory)
    type = py::reinterpret_borrow<py::object>(MemoryError);
  else if (Error.SystemError())
    type = FileErrorFor(Error.SystemError().value());
  else
    type = py::reinterpret_borrow<py::object>(FileError);
  // An OSError made with an errno and a text gives both as errno and strerror.
  const bool withErrno = Error.SystemError() && PyObject_IsSubclass(type.ptr(), PyExc_OSError);
  py::object exception =
      withErrno ? type(Error.SystemError().value(), Error.what()) : type(Error.what());
  exception.attr("kind") = KindName(Error.Kind());
  if (!Error.FileName().empty()) {
    const std::string& name = Error.FileName();
    exception.attr("filename") = py::reinterpret_steal<py::object>(
        PyUnicode_DecodeFSDefaultAndSize(name.data(), static_cast<Py_ssize_t>(name.size())));
  }
  PyErr_SetObject(type.ptr(), exception.ptr());
}

PyObject* NewError(const char* Name, const char* Doc, PyObject* Bases) {
  PyObject* type = PyErr_NewExceptionWithDoc(Name, Doc, Bases, nullptr);
  if (type == nullptr) throw py::error_already_set();
  return type;
}

}  // namespace

void AddErrors(py::module_& Module) {
  WordStoreError =
      NewError("zarnel.WordStoreError", "A word store could not be made or saved; kind names why.",
               PyExc_Exception);
  const py::tuple fileBases = py::make_tuple(py::handle(WordStoreError), py::handle(PyExc_OSError));
  FileError =
      NewError("zarnel.WordStoreFileError",
               "A file could not be read or written (errno, strerror and filename as in OSError; "
               "raised as the matching subclass of OSError, such as FileNotFoundError).",
               fileBases.ptr());
  const py::tuple badBases =
      py::make_tuple(py::handle(WordStoreError), py::handle(PyExc_ValueError));
  BadEntryError =
      NewError("zarnel.BadEntryError",
               "An encoded entry breaks the rules, or a given word is no word.", badBases.ptr());
  const py::tuple memoryBases =
      py::make_tuple(py::handle(WordStoreError), py::handle(PyExc_MemoryError));
  MemoryError = NewError("zarnel.WordStoreMemoryError",
                         "Memory ran out while a store was made or saved.", memoryBases.ptr());
  FileErrorsByClass = py::dict().release().ptr();
  Module.add_object("WordStoreError", py::handle(WordStoreError));
  Module.add_object("WordStoreFileError", py::handle(FileError));
  Module.add_object("BadEntryError", py::handle(BadEntryError));
  Module.add_object("WordStoreMemoryError", py::handle(MemoryError));
  PatternError = NewError("zarnel.PatternError",
                          "A pattern or letters that a search refuses; position is the index of "
                          "the character at fault.",
                          PyExc_ValueError);
  Module.add_object("PatternError", py::handle(PatternError));
  py::register_exception_translator([](std::exception_ptr Thrown) {
    try {
      if (Thrown) std::rethrow_exception(Thrown);
    } catch (const EWordStoreError& Error) {
      Raise(Error);
    } catch (const Zarnel::EPatternError& Error) {
      py::object exception = py::reinterpret_borrow<py::object>(PatternError)(Error.what());
      exception.attr("position") = Error.Position();
      PyErr_SetObject(PatternError, exception.ptr());
    }
  });
}

}  // namespace ZarnelPython
