// The store's entries made straight from the words of a plain-text file's buffer.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "IndexBuilder.h"

namespace UDict {

// The entries of the sorted words at Starts in Text (each ended by a NUL within Text), with no
// attributes, each ended by LF in one buffer, with their index; a word equal to the one before is
// left out. A repeat is found by comparing the words, not by its entry: a word of 16 or more
// letters shares at most 15 with its repeat, so its entry would still carry the rest.
// Many words are encoded on threads as Sharing allows.
TIndexedList EncodeSortedWords(Platform::TByteBuffer Text, std::span<const std::uint32_t> Starts,
                               const TPassSharing& Sharing = {});

}  // namespace UDict
