// Text files byte for byte, with no character-set conversion. Every failure throws EFileError
// naming the file.
//
// Plain-text lines: a line ends at LF or CR LF; a CR not followed by LF is dropped, joining what
// stands on either side of it; a 0x1A ends its line (the rest of the line is ignored) and, as the
// first byte of a line once its CRs are dropped, ends the text. A line break at the end of the text
// gives no extra line.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "zarnel/platform/ReplacingFile.h"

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

// Saves the lines, each followed by CR LF, as the whole file; the old file is replaced only once
// the new one is complete.
void SaveLines(const std::string& FileName, std::span<const std::string> Lines);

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
