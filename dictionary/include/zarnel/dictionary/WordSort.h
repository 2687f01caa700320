// Sorting many short words, as a plain-text load does with hundreds of thousands of them.
//
// A comparison sort compares whole words again and again from their first letter on; a radix sort
// on the letters looks at each letter of a word about once, and moves 4-byte offsets instead of
// strings.
#pragma once

#include "zarnel/Export.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace UDict {

// Sorts Starts, the offsets in Text of words that each end with a NUL byte within it, into
// ascending order of their words (a word before every longer word that it begins).
// REQUIRES: every word holds only 'a'..'z'.
ZARNEL_API void SortWordStarts(std::span<std::uint32_t> Starts, std::string_view Text);

}  // namespace UDict
