// A settings file of sections ("[Name]") and key=value lines, read and edited line by line.
//
// Lines end with LF or CR LF; in a file without any LF they end with CR alone, and elsewhere a
// lone CR is part of its line. Sections and keys match without regard to ASCII case; keys and
// values keep their inner spaces and backslashes, while spaces and tabs around a key, around '='
// and at the end of a line are not part of them. A value runs from the first '=' to the end of its
// line. Lines starting with ';' or
// '#' are comments. When a section appears twice, the first one counts, for reading and for
// writing; likewise a key that appears twice in it.
//
// Only a regular file of at most MaxSettingsFileBytes is read: a FIFO, a device or a larger file
// in its place is an error naming it, found without waiting for the FIFO or reading the rest.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

inline constexpr std::size_t MaxSettingsFileBytes = std::size_t{1} << 20;

// The key's value in the text of a settings file, or nullopt when the section or the key is
// missing; read as TIniFile reads its file.
std::optional<std::string> FindIniValue(std::string_view Text, std::string_view Section,
                                        std::string_view Key);

// Whether the text of a settings file holds the section, read as TIniFile reads its file.
bool HasIniSection(std::string_view Text, std::string_view Section);

class TIniFile {
 public:
  explicit TIniFile(std::string FileName);

  const std::string& FileName() const { return SettingsFileName; }

  // The key's value, or defaultValue when the file, the section or the key is missing. Never
  // creates the file; an existing file that cannot be read, or is no regular file of at most
  // MaxSettingsFileBytes, throws EFileError naming it.
  std::string ReadString(std::string_view Section, std::string_view Key,
                         std::string_view DefaultValue) const;

  // Sets the key to value as one "key=value" line ended by CR LF: the key's line is replaced, or
  // the key is added after the last key of its section, or the section is added at the end of the
  // file. Every other byte of the file stays as it was, a byte-order mark included, but for a
  // file whose lines end with CR alone: they all end with CR LF afterwards. The file is
  // replaced only once its new contents are complete, through symbolic links of the writer's own
  // alone (TLinkRule::OwnOnly); a failure throws EFileError with the text "Unable to write to " +
  // FileName() + ": " + the reason.
  void WriteString(std::string_view Section, std::string_view Key, std::string_view Value);

 private:
  std::string SettingsFileName;
};

}  // namespace Platform
