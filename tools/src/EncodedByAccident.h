// A text taken for the encoded form: its first byte has the top bit set, as that of a byte-order
// mark or of an accented letter does, so the loader reads its lines as entries. The form stays
// the one the first byte tells; the user is told once why, and how to have the text read as text.
#pragma once

#include <optional>
#include <string>

#include "zarnel/dictionary/UDict.h"

namespace ZarnelDic {

// For a list just loaded in the encoded form whose first byte begins a text (0xC0 or above) and
// whose first lines break the entries' rules: "FILE: read as the encoded form because its first
// byte is 0xNN; " and what the file looks like, with what to do. None otherwise.
std::optional<std::string> EncodedByAccidentWarning(const UDict::TDic& Dic);

}  // namespace ZarnelDic
