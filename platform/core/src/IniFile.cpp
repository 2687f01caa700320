#include "platform/IniFile.h"

#include <optional>
#include <vector>

#include "platform/FileError.h"
#include "platform/ReplacingFile.h"
#include "platform/WholeFile.h"

namespace Platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// A settings file is read at start-up, before any window: it must never make the program wait or
// take much memory, whatever its name has been made to point to.
constexpr TReadRules kSettingsReadRules{.SpecialFiles = TSpecialFiles::Refuse,
                                        .MaxBytes = kMaxSettingsFileBytes};

struct TIniLine {
  std::string_view Raw;      // with its line end, if it has one
  std::string_view Content;  // without line end and byte-order mark
};

std::vector<TIniLine> SplitLines(std::string_view text) {
  std::vector<TIniLine> lines;
  while (!text.empty()) {
    const auto lineFeed = text.find('\n');
    const auto raw = text.substr(0, lineFeed == std::string_view::npos ? lineFeed : lineFeed + 1);
    auto content = raw;
    if (!content.empty() && content.back() == '\n') content.remove_suffix(1);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    if (lines.empty() && content.starts_with(kByteOrderMark))
      content.remove_prefix(kByteOrderMark.size());
    lines.push_back({raw, content});
    text.remove_prefix(raw.size());
  }
  return lines;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lowerA = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + ('a' - 'A') : a[i];
    const auto lowerB = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + ('a' - 'A') : b[i];
    if (lowerA != lowerB) return false;
  }
  return true;
}

std::optional<std::string_view> SectionName(std::string_view content) {
  const auto line = Trim(content);
  if (!line.starts_with('[')) return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct TKeyLine {
  std::string_view Key;
  std::string_view Value;
};

std::optional<TKeyLine> KeyLine(std::string_view content) {
  const auto line = Trim(content);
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

TKeyPlace FindKey(const std::vector<TIniLine>& lines, std::string_view section,
                  std::string_view key) {
  TKeyPlace place;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionName(lines[i].Content)) {
      if (place.Section) break;
      if (SameName(*name, section)) place.Section = place.LastLineOfSection = i;
    } else if (place.Section) {
      if (const auto keyLine = KeyLine(lines[i].Content)) {
        place.LastLineOfSection = i;
        if (SameName(keyLine->Key, key)) {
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

void WriteTerminated(TReplacingFile& file, std::string_view raw) {
  file.Write(raw);
  if (raw.ends_with('\n')) return;
  file.Write(raw.ends_with('\r') ? "\n" : kLineEnd);
}

void WriteKeyLine(TReplacingFile& file, std::string_view key, std::string_view value) {
  file.Write(key);
  file.Write("=");
  file.Write(value);
  file.Write(kLineEnd);
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
  const auto place = FindKey(SplitLines(text), section, key);
  if (!place.Key) return std::nullopt;
  return std::string(place.Value);
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  std::string text;
  if (!ReadWholeFileIfExists(fileName_, kSettingsReadRules, text)) return std::string(defaultValue);
  return FindIniValue(text, section, key).value_or(std::string(defaultValue));
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string text;
  try {
    ReadWholeFileIfExists(fileName_, kSettingsReadRules, text);
  } catch (const EFileError&) {
    // Writing without the old contents would lose them.
    ThrowWriteError(fileName_);
  }
  const auto lines = SplitLines(text);
  const auto place = FindKey(lines, section, key);

  // Only the file's last line can lack a line end; the new line needs one before it.
  const auto insertAt =
      place.Key.value_or(place.Section ? place.LastLineOfSection + 1 : lines.size());
  const auto resumeAt = place.Key ? insertAt + 1 : insertAt;
  TReplacingFile file(fileName_);
  for (std::size_t i = 0; i < insertAt; ++i) WriteTerminated(file, lines[i].Raw);
  if (!place.Section) {
    file.Write("[");
    file.Write(section);
    file.Write("]");
    file.Write(kLineEnd);
  }
  WriteKeyLine(file, place.Key ? place.KeyAsWritten : key, value);
  for (std::size_t i = resumeAt; i < lines.size(); ++i) file.Write(lines[i].Raw);
  file.Commit();
}

}  // namespace Platform
