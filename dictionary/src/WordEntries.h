// The store's entries made straight from the words and lines of a file's buffer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dictionary/WordList.h"

namespace UDict {

// The entries of the sorted words at Starts in Text (each ended by a NUL within Text), with no
// attributes; a word equal to the one before is left out. A repeat is found by comparing the
// words, not by its entry: a word of 16 or more letters shares at most 15 with its repeat, so its
// entry would still carry the rest. Starts is used up: the entries' ends are written over it.
TWordList EncodeSortedWords(std::string Text, std::span<std::uint32_t> Starts);

// Every line of Text as an entry, as it stands: lines end at CR, LF or CR LF, a NUL ends the
// text, and a line break at its end gives no extra line.
TWordList ListLinesAsEntries(std::string_view Text);

}  // namespace UDict
