// A plain-text list read line by line, whose text begins with a byte-order mark: the mark sticks
// to the first line, so the word on it is no word of the list, and a UTF-16 text has none at all.
// The user is told, as for a word list taken for the encoded form by its first byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZarnelDic {

// For a Text that begins with a byte-order mark: ListName + " begins with ..." and what to do.
// None otherwise.
std::optional<std::string> ByteOrderMarkWarning(std::string_view Text, const std::string& ListName);

}  // namespace ZarnelDic
