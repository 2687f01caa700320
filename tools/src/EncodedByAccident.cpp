#include "EncodedByAccident.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "EntryCheck.h"

namespace ZarnelDic {

namespace {

constexpr std::string_view SeeCheck = "see zarnel-dic check";
// How many lines at the top of the file are looked at: enough for a text to break the entries'
// rules, few enough to cost nothing on a sound list of millions.
constexpr std::size_t LinesLookedAt = 8;

std::string_view FirstBytes(const UDict::TWordList& Entries) {
  for (std::size_t i = 0; i < std::min(Entries.Count(), LinesLookedAt); ++i)
    if (!Entries[i].empty()) return Entries[i];
  return {};
}

// What a text of these first bytes looks like, and how to have it read as text.
std::string Diagnosis(std::string_view First) {
  if (First.starts_with("\xEF\xBB\xBF"))
    return "it looks like text with a byte-order mark: remove the mark, or " +
           std::string(SeeCheck);
  if (First.starts_with("\xFF\xFE") || First.starts_with("\xFE\xFF"))
    return "it looks like UTF-16 text: save it as UTF-8 without a byte-order mark, or " +
           std::string(SeeCheck);
  return "it looks like text that begins with a letter or sign outside ASCII: begin it with an "
         "empty line to have it read as text, or " +
         std::string(SeeCheck);
}

}  // namespace

std::optional<std::string> EncodedByAccidentWarning(const UDict::TDic& Dic) {
  if (!Dic.DicFileEncoded || FindFaults(Dic.WordList, LinesLookedAt).empty()) return std::nullopt;
  const std::string_view First = FirstBytes(Dic.WordList);
  // 0x80 to 0xBF begin no UTF-8 text and are the flags of the entries themselves: such a file is
  // an encoded list with faults, which check tells. From 0xC0 on a text begins: a byte-order mark,
  // a letter of the Western single-byte set, the lead byte of a UTF-8 letter or sign.
  if (First.empty() || static_cast<unsigned char>(First.front()) < 0xC0) return std::nullopt;
  char Byte[5];
  std::snprintf(Byte, sizeof Byte, "0x%02X", static_cast<unsigned char>(First.front()));
  return Dic.DicFileName + ": read as the encoded form because its first byte is " + Byte + "; " +
         Diagnosis(First);
}

}  // namespace ZarnelDic
