// Text files byte for byte, with no character-set conversion. Every failure throws EFileError
// naming the file.
//
// Plain-text lines: a line ends at LF or CR LF; a CR not followed by LF is dropped, joining what
// stands on either side of it; a 0x1A ends its line (the rest of the line is ignored) and, as the
// first byte of a line once its CRs are dropped, ends the text. A line break at the end of the text
// gives no extra line.
//
// List lines (a whole file read as a list of lines): lines end at CR, LF or CR LF and a NUL ends
// the text. A line break at the end of the text gives no extra line.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/ReplacingFile.h"
#include "platform/WholeFile.h"

namespace Platform {

inline constexpr char kEndOfTextByte = '\x1A';

namespace Detail {

// A raw plain-text line (the bytes before its LF) with the 0x1A and CR rules applied. Every CR
// left after cutting at 0x1A is a lone CR or the CR of CR LF, both dropped. Only a line with a CR
// before its end is copied, into scratch.
inline std::string_view CleanPlainTextLine(std::string_view raw, std::string& scratch) {
  raw = raw.substr(0, raw.find(kEndOfTextByte));
  while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  if (raw.find('\r') == std::string_view::npos) return raw;
  scratch.clear();
  for (const char c : raw)
    if (c != '\r') scratch.push_back(c);
  return scratch;
}

// Whether the text from the start of a line on ends there: a lone CR is dropped and joins what
// stands on either side, so a 0x1A after CRs alone stands first in its line.
inline bool EndsTextAtLineStart(std::string_view text) {
  const auto first = text.find_first_not_of('\r');
  return first != std::string_view::npos && text[first] == kEndOfTextByte;
}

}  // namespace Detail

// Calls onLine(std::string_view) for every plain-text line of text. A view lasts for its call.
template <typename OnLine>
void SplitPlainTextLines(std::string_view text, OnLine&& onLine) {
  std::string scratch;
  while (!text.empty() && !Detail::EndsTextAtLineStart(text)) {
    const auto lineFeed = text.find('\n');
    onLine(Detail::CleanPlainTextLine(text.substr(0, lineFeed), scratch));
    if (lineFeed == std::string_view::npos) return;
    text.remove_prefix(lineFeed + 1);
  }
}

// Calls onLine(std::string_view) for every list line of text; the views point into text.
template <typename OnLine>
void SplitListLines(std::string_view text, OnLine&& onLine) {
  text = text.substr(0, text.find('\0'));
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    onLine(text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) onLine(text.substr(start));
}

// The file read once, by ReadWholeFile (a special file refused), then split as by
// SplitPlainTextLines.
template <typename OnLine>
void ReadPlainTextLines(const std::string& fileName, OnLine&& onLine) {
  SplitPlainTextLines(ReadWholeFile(fileName, {}), onLine);
}

// The file read once, by ReadWholeFile (a special file refused), then split as by SplitListLines.
template <typename OnLine>
void ReadListLines(const std::string& fileName, OnLine&& onLine) {
  SplitListLines(ReadWholeFile(fileName, {}), onLine);
}

// Saves the lines, each followed by CR LF, as the whole file; the old file is replaced only once
// the new one is complete.
void SaveLines(const std::string& fileName, std::span<const std::string> lines);

// Plain-text lines read one at a time from an open file.
class TTextFileReader {
 public:
  explicit TTextFileReader(const std::string& fileName);
  ~TTextFileReader();
  TTextFileReader(const TTextFileReader&) = delete;
  TTextFileReader& operator=(const TTextFileReader&) = delete;

  // True when no line is left: at the end of the file, at a 0x1A ending the text, or after Close.
  bool Eof();
  // The next line into line; false, with line empty, when none is left.
  bool ReadLine(std::string& line);
  void Close();

 private:
  bool Fill();

  std::string fileName_;
  std::unique_ptr<char[]> buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  std::string scratch_;
  int descriptor_ = -1;
  bool ended_ = false;
  // The CRs that begin the next line have been passed over.
  bool passedCarriageReturns_ = false;
};

// Writes a file line by line, each line followed by CR LF. Close puts the new file in place of the
// old one; a writer destroyed before Close, or one whose writing failed, replaces nothing (see
// TReplacingFile, also for special files and symbolic links).
class TTextFileWriter {
 public:
  explicit TTextFileWriter(const std::string& fileName);
  // Writes into an open descriptor, such as standard output, named so in messages; it stays open.
  TTextFileWriter(int descriptor, const std::string& name);

  void WriteLine(std::string_view line);
  void Close();

 private:
  TReplacingFile file_;
  bool closed_ = false;
};

}  // namespace Platform
