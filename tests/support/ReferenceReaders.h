// Plain readings of files and lines that the tests and fuzzers check the fast ones against: a
// list splitter, a line-by-line plain-text reader and the words of one text line.
//
// List lines (a whole file read as a list of lines): lines end at CR, LF or CR LF and a NUL ends
// the text. A line break at the end of the text gives no extra line. Plain-text lines are those of
// platform/TextFile.h.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zarnel/platform/TextFile.h"
#include "zarnel/platform/WholeFile.h"

namespace TestSupport {

// Calls onLine(std::string_view) for every list line of text; the views point into text.
template <typename TOnLine>
void SplitListLines(std::string_view Text, TOnLine&& OnLine) {
  Text = Text.substr(0, Text.find('\0'));
  std::size_t start = 0;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c != '\r' && c != '\n') continue;
    OnLine(Text.substr(start, i - start));
    if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < Text.size()) OnLine(Text.substr(start));
}

// The file read once, by ReadWholeFile (a special file refused), then split as by
// Platform::SplitPlainTextLines.
template <typename TOnLine>
void ReadPlainTextLines(const std::string& FileName, TOnLine&& OnLine) {
  Platform::SplitPlainTextLines(Platform::ReadWholeFile(FileName, {}), OnLine);
}

// The file read once, by ReadWholeFile (a special file refused), then split as by SplitListLines.
template <typename TOnLine>
void ReadListLines(const std::string& FileName, TOnLine&& OnLine) {
  SplitListLines(Platform::ReadWholeFile(FileName, {}), OnLine);
}

// Plain-text lines read one at a time from an open file.
class TTextFileReader {
 public:
  explicit TTextFileReader(const std::string& FileName);
  ~TTextFileReader();
  TTextFileReader(const TTextFileReader&) = delete;
  TTextFileReader& operator=(const TTextFileReader&) = delete;

  // True when no line is left: at the end of the file, at a 0x1A ending the text, or after Close.
  bool Eof();
  // The next line into line; false, with line empty, when none is left.
  bool ReadLine(std::string& Line);
  void Close();

 private:
  bool Fill();

  std::string FileName;
  std::unique_ptr<char[]> Buffer;
  std::size_t Position = 0;
  std::size_t End = 0;
  std::string Scratch;
  int Descriptor = -1;
  bool Ended = false;
  // The CRs that begin the next line have been passed over.
  bool PassedCarriageReturns = false;
};

// Every maximal run of ASCII letters in Line, of either case, as a lower-case word, in line order,
// taken by NextTextWord after ASCII lower-casing.
std::vector<std::string> TextLineWords(std::string_view Line);

}  // namespace TestSupport
