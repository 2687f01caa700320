// The words of a whole plain-text file in one pass over its bytes, for loading large lists.
//
// Line by line (NextTextWord on each lower-cased line that the plain-text rules give) the same
// words come out, but every line and every word is a heap string of its own; here the words stay
// in the file's own buffer and only their offsets are kept.
#pragma once

#include "zarnel/Export.h"

#include <cstdint>
#include <string>
#include <vector>

#include "zarnel/platform/ByteBuffer.h"

namespace UDict {

// Rewrites Text in place into its words, each lower-cased and followed by a NUL byte, and gives the
// offset of each word's first letter, in text order. The words are those that NextTextWord takes
// from the ASCII-lower-cased plain-text lines of Text (zarnel/dictionary/Entry.h). Text's other
// bytes are left undefined. Throws std::length_error("word list full") when the words need more
// than 4 GiB.
ZARNEL_API std::vector<std::uint32_t> CutPlainTextWords(Platform::TByteBuffer& Text);

}  // namespace UDict
