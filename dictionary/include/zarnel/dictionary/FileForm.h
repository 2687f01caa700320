// Which form a dictionary file is in, told by the first byte of its first line.
#pragma once

#include "zarnel/Export.h"

#include <string_view>

namespace UDict {

// Whether a file of these bytes is in the encoded form: the first byte of its first plain-text
// line (CRs dropped, a 0x1A ending the line) has the top bit set. A file whose first line is
// empty counts as plain text.
ZARNEL_API bool IsEncodedDicText(std::string_view Bytes);

}  // namespace UDict
