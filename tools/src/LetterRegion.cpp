#include "LetterRegion.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "MappedFile.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/FileForm.h"

namespace ZarnelDic {

namespace {

// The entries from the first whose word begins with Letter to the first whose word begins with
// a later letter; none when a line that would mark where a letter begins is no sound entry, or
// when a lone CR ends a line before the end of those (they are found by their LFs). An entry
// that begins a first letter keeps nothing of the word before, and the others of its letter keep
// at least that letter; so a line keeping 0 whose tail begins with the letter or a later one
// marks where a letter's words begin.
std::optional<std::string_view> LetterEntries(std::string_view Text, char Letter) {
  std::size_t first = std::string_view::npos;
  std::size_t stop = Text.size();
  std::size_t crLf = 0;
  for (std::size_t at = 0; at < Text.size();) {
    const void* const lineFeed = std::memchr(Text.data() + at, '\n', Text.size() - at);
    const std::size_t end =
        lineFeed == nullptr ? Text.size() : static_cast<const char*>(lineFeed) - Text.data();
    const auto flag = static_cast<unsigned char>(Text[at]);
    if (end > at && (flag & UDict::PrefixCountMask) == 0 && Text[at] != '\r') {
      if ((flag & UDict::EntryMarkBit) == 0 || end - at < 2 || Text[at + 1] < 'a' ||
          Text[at + 1] > 'z')
        return std::nullopt;
      const char begins = Text[at + 1];
      if (first == std::string_view::npos && begins > Letter) {
        first = stop = at;
        break;
      }
      if (first == std::string_view::npos && begins == Letter) first = at;
      if (first != std::string_view::npos && begins > Letter) {
        stop = at;
        break;
      }
    }
    if (end != Text.size() && end > at && Text[end - 1] == '\r') ++crLf;
    at = end + 1;
  }
  if (static_cast<std::size_t>(std::count(Text.begin(), Text.begin() + stop, '\r')) != crLf)
    return std::nullopt;
  if (first == std::string_view::npos) return std::string_view();
  return Text.substr(first, stop - first);
}

}  // namespace

std::optional<Zarnel::TWordStore> LoadLetter(const std::string& FileName, char Letter) {
  const TMappedFile file(FileName);
  std::string_view text = file.Bytes();
  text = text.substr(0, text.find('\0'));
  if (text.empty() || !UDict::IsEncodedDicText(text)) return std::nullopt;
  const std::optional<std::string_view> entries = LetterEntries(text, Letter);
  if (!entries) return std::nullopt;
  try {
    return Zarnel::TWordStore::FromBytes(
        std::as_bytes(std::span(entries->data(), entries->size())));
  } catch (const Zarnel::EWordStoreError&) {
    return std::nullopt;
  }
}

}  // namespace ZarnelDic
