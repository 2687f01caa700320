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

inline constexpr char EndOfTextByte = '\x1A';

namespace Detail {

// A raw plain-text line (the bytes before its LF) with the 0x1A and CR rules applied. Every CR
// left after cutting at 0x1A is a lone CR or the CR of CR LF, both dropped. Only a line with a CR
// before its end is copied, into scratch.
inline std::string_view CleanPlainTextLine(std::string_view Raw, std::string& Scratch) {
  Raw = Raw.substr(0, Raw.find(EndOfTextByte));
  while (!Raw.empty() && Raw.back() == '\r') Raw.remove_suffix(1);
  if (Raw.find('\r') == std::string_view::npos) return Raw;
  Scratch.clear();
  for (const char c : Raw)
    if (c != '\r') Scratch.push_back(c);
  return Scratch;
}

// Whether the text from the start of a line on ends there: a lone CR is dropped and joins what
// stands on either side, so a 0x1A after CRs alone stands first in its line.
inline bool EndsTextAtLineStart(std::string_view Text) {
  const auto first = Text.find_first_not_of('\r');
  return first != std::string_view::npos && Text[first] == EndOfTextByte;
}

}  // namespace Detail

// Calls onLine(std::string_view) for every plain-text line of text. A view lasts for its call.
template <typename TOnLine>
void SplitPlainTextLines(std::string_view Text, TOnLine&& OnLine) {
  std::string scratch;
  while (!Text.empty() && !Detail::EndsTextAtLineStart(Text)) {
    const auto lineFeed = Text.find('\n');
    OnLine(Detail::CleanPlainTextLine(Text.substr(0, lineFeed), scratch));
    if (lineFeed == std::string_view::npos) return;
    Text.remove_prefix(lineFeed + 1);
  }
}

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
// SplitPlainTextLines.
template <typename TOnLine>
void ReadPlainTextLines(const std::string& FileName, TOnLine&& OnLine) {
  SplitPlainTextLines(ReadWholeFile(FileName, {}), OnLine);
}

// The file read once, by ReadWholeFile (a special file refused), then split as by SplitListLines.
template <typename TOnLine>
void ReadListLines(const std::string& FileName, TOnLine&& OnLine) {
  SplitListLines(ReadWholeFile(FileName, {}), OnLine);
}

// Saves the lines, each followed by CR LF, as the whole file; the old file is replaced only once
// the new one is complete.
void SaveLines(const std::string& FileName, std::span<const std::string> Lines);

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

// Writes a file line by line, each line followed by CR LF. Close puts the new file in place of the
// old one; a writer destroyed before Close, or one whose writing failed, replaces nothing (see
// TReplacingFile, also for special files and symbolic links).
class TTextFileWriter {
 public:
  explicit TTextFileWriter(const std::string& FileName);
  // Writes into an open descriptor, such as standard output, named so in messages; it stays open.
  TTextFileWriter(int Descriptor, const std::string& Name);

  void WriteLine(std::string_view Line);
  void Close();

 private:
  TReplacingFile File;
  bool Closed = false;
};

}  // namespace Platform
