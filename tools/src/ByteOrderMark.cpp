/*
 * Compares the first bytes of a text with the UTF-8 mark and both UTF-16 marks, and returns a
 * warning worded with the list's name, or nothing when none matches.
 */
#include "ByteOrderMark.h"

namespace ZarnelDic {

std::optional<std::string> ByteOrderMarkWarning(std::string_view Text,
                                                const std::string& ListName) {
  if (Text.starts_with("\xEF\xBB\xBF"))
    return ListName + " begins with a byte-order mark, which keeps the word of its first line " +
           "out: remove the mark";
  if (Text.starts_with("\xFF\xFE") || Text.starts_with("\xFE\xFF"))
    return ListName + " looks like UTF-16 text, of which no line is read as a word: save it " +
           "as UTF-8 without a byte-order mark";
  return std::nullopt;
}

}  // namespace ZarnelDic
