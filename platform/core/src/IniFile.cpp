#include "zarnel/platform/IniFile.h"

#include <optional>
#include <vector>

#include "zarnel/platform/FileError.h"
#include "zarnel/platform/ReplacingFile.h"
#include "zarnel/platform/WholeFile.h"

namespace Platform {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

// A settings file is read at start-up, before any window: it must never make the program wait or
// take much memory, whatever its name has been made to point to.
constexpr TReadRules SettingsReadRules{.SpecialFiles = TSpecialFiles::Refuse,
                                       .MaxBytes = MaxSettingsFileBytes};

struct TIniLine {
  std::string_view Raw;      // with its line end, if it has one
  std::string_view Content;  // without line end and byte-order mark
};

// Lines end with LF or CR LF. A file without any LF, as old editors of one system write, has its
// lines end with CR alone; elsewhere a lone CR is part of its line.
char LineEndOf(std::string_view Text) {
  return Text.find('\n') == std::string_view::npos && Text.find('\r') != std::string_view::npos
             ? '\r'
             : '\n';
}

std::vector<TIniLine> SplitLines(std::string_view Text) {
  const char lineEnd = LineEndOf(Text);
  std::vector<TIniLine> lines;
  while (!Text.empty()) {
    const auto end = Text.find(lineEnd);
    const auto raw = Text.substr(0, end == std::string_view::npos ? end : end + 1);
    auto content = raw;
    if (!content.empty() && content.back() == '\n') content.remove_suffix(1);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    if (lines.empty() && content.starts_with(ByteOrderMark))
      content.remove_prefix(ByteOrderMark.size());
    lines.push_back({raw, content});
    Text.remove_prefix(raw.size());
  }
  return lines;
}

std::string_view Trim(std::string_view Text) {
  const auto first = Text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return Text.substr(first, Text.find_last_not_of(" \t") - first + 1);
}

bool SameName(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i) {
    const auto lowerA = (A[i] >= 'A' && A[i] <= 'Z') ? A[i] + ('a' - 'A') : A[i];
    const auto lowerB = (B[i] >= 'A' && B[i] <= 'Z') ? B[i] + ('a' - 'A') : B[i];
    if (lowerA != lowerB) return false;
  }
  return true;
}

std::optional<std::string_view> SectionName(std::string_view Content) {
  const auto line = Trim(Content);
  if (!line.starts_with('[')) return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct TKeyLine {
  std::string_view Key;
  std::string_view Value;
};

std::optional<TKeyLine> KeyLine(std::string_view Content) {
  const auto line = Trim(Content);
  if (line.empty() || line.front() == ';' || line.front() == '#' || line.front() == '[')
    return std::nullopt;
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return TKeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Where a key stands in the first section of its name.
struct TKeyPlace {
  std::optional<std::size_t> Section;  // the section's header line
  std::optional<std::size_t> Key;      // the key's line
  std::size_t LastLineOfSection = 0;   // its last key line, or its header when it has none
  std::string_view KeyAsWritten;
  std::string_view Value;
};

TKeyPlace FindKey(const std::vector<TIniLine>& Lines, std::string_view Section,
                  std::string_view Key) {
  TKeyPlace place;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (const auto name = SectionName(Lines[i].Content)) {
      if (place.Section) break;
      if (SameName(*name, Section)) place.Section = place.LastLineOfSection = i;
    } else if (place.Section) {
      if (const auto keyLine = KeyLine(Lines[i].Content)) {
        place.LastLineOfSection = i;
        if (SameName(keyLine->Key, Key)) {
          place.Key = i;
          place.KeyAsWritten = keyLine->Key;
          place.Value = keyLine->Value;
          break;
        }
      }
    }
  }
  return place;
}

void WriteTerminated(TReplacingFile& File, std::string_view Raw) {
  File.Write(Raw);
  if (Raw.ends_with('\n')) return;
  File.Write(Raw.ends_with('\r') ? "\n" : LineEnd);
}

void WriteKeyLine(TReplacingFile& File, std::string_view Key, std::string_view Value) {
  File.Write(Key);
  File.Write("=");
  File.Write(Value);
  File.Write(LineEnd);
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view Text, std::string_view Section,
                                        std::string_view Key) {
  const auto place = FindKey(SplitLines(Text), Section, Key);
  if (!place.Key) return std::nullopt;
  return std::string(place.Value);
}

bool HasIniSection(std::string_view Text, std::string_view Section) {
  for (const TIniLine& line : SplitLines(Text)) {
    const auto name = SectionName(line.Content);
    if (name && SameName(*name, Section)) return true;
  }
  return false;
}

TIniFile::TIniFile(std::string FileName) : SettingsFileName(std::move(FileName)) {}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Key,
                                 std::string_view DefaultValue) const {
  std::string text;
  if (!ReadWholeFileIfExists(SettingsFileName, SettingsReadRules, text))
    return std::string(DefaultValue);
  return FindIniValue(text, Section, Key).value_or(std::string(DefaultValue));
}

void TIniFile::WriteString(std::string_view Section, std::string_view Key, std::string_view Value) {
  std::string text;
  try {
    ReadWholeFileIfExists(SettingsFileName, SettingsReadRules, text);
  } catch (const EFileError& error) {
    // Writing without the old contents would lose them; the read says why they cannot be had.
    const std::string_view readError = error.what();
    const std::string named = SettingsFileName + ": ";
    const auto reason = readError.find(named);
    if (reason == std::string_view::npos) ThrowWriteError(SettingsFileName, error.ErrorNumber());
    ThrowWriteError(SettingsFileName, std::string(readError.substr(reason + named.size())),
                    error.ErrorNumber());
  }
  const auto lines = SplitLines(text);
  const auto place = FindKey(lines, Section, Key);

  // Only the file's last line can lack a line end; the new line needs one before it.
  const auto insertAt =
      place.Key.value_or(place.Section ? place.LastLineOfSection + 1 : lines.size());
  const auto resumeAt = place.Key ? insertAt + 1 : insertAt;
  TReplacingFile file(SettingsFileName, TLinkRule::OwnOnly);
  for (std::size_t i = 0; i < insertAt; ++i) WriteTerminated(file, lines[i].Raw);
  if (!place.Section) {
    file.Write("[");
    file.Write(Section);
    file.Write("]");
    file.Write(LineEnd);
  }
  WriteKeyLine(file, place.Key ? place.KeyAsWritten : Key, Value);
  // Lines ended by CR alone would join the rest once the file holds an LF.
  const bool crOnly = LineEndOf(text) == '\r';
  for (std::size_t i = resumeAt; i < lines.size(); ++i) {
    if (crOnly) {
      WriteTerminated(file, lines[i].Raw);
    } else {
      file.Write(lines[i].Raw);
    }
  }
  file.Commit();
}

}  // namespace Platform
