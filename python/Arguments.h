// What the module's functions take from Python: paths as open() takes them, words, and bytes.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <vector>

namespace ZarnelPython {

// The bytes of a bytes-like object (bytes, bytearray, a contiguous memoryview), held while this
// lives. Raises TypeError for others.
class TBytesView {
 public:
  explicit TBytesView(pybind11::handle Object);
  ~TBytesView();
  TBytesView(const TBytesView&) = delete;
  TBytesView& operator=(const TBytesView&) = delete;

  const char* Data() const { return static_cast<const char*>(Buffer.buf); }
  std::size_t Size() const { return static_cast<std::size_t>(Buffer.len); }

 private:
  Py_buffer Buffer{};
};

// A str, bytes or os.PathLike path as the file system's bytes. Raises ValueError ("embedded null
// byte") for a NUL, which the system would take as the path's end, and TypeError for others.
std::string PathOf(pybind11::handle Path);

// The text of a str (UTF-8) or of bytes-like words; false for any other object.
bool WordOf(pybind11::handle Word, std::string& Text);

// The text of a word, pattern or letters given as WordOf takes them. Raises TypeError for others.
std::string TextOf(pybind11::handle Word);

// Each item of Words, as WordOf gives it. Raises TypeError naming the first item that is none.
std::vector<std::string> WordsOf(pybind11::handle Words);

}  // namespace ZarnelPython
