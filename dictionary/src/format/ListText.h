// The form in which a list keeps its buffer.
#pragma once

#include "zarnel/platform/ByteBuffer.h"

namespace UDict {

// Cuts Text at its first NUL, as the encoded form is read (zarnel/dictionary/Entry.h), and ends it
// with LF unless it is empty; a final CR becomes a CR LF, still one line break. Throws
// std::length_error when the text exceeds 4 GiB.
void PrepareListText(Platform::TByteBuffer& Text);

}  // namespace UDict
