// Which form a dictionary file is in, by the first-byte rule of zarnel/dictionary/Entry.h.
#pragma once

#include "zarnel/Export.h"

#include <string_view>

namespace UDict {

// Whether a file of these bytes is in the encoded form.
ZARNEL_API bool IsEncodedDicText(std::string_view Bytes);

}  // namespace UDict
