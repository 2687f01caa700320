// A rack's words through the signature index: one lookup for each distinct choice of its letters,
// blanks standing for any.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "SignatureIndex.h"

namespace Zarnel::Detail {

// At least how many lookups RackWords makes for these letters and lengths: every choice of the
// letters, each blank any letter or none (when the lengths allow fewer than all).
std::size_t RackLookups(const TLetterTally& Held, std::size_t Blanks, std::size_t MinLength,
                        std::size_t MaxLength);

// The words of MinLength to MaxLength letters made of Held's letters, each used at most as often
// as held, and up to Blanks letters more of any kind; in ascending order, viewing the index.
std::vector<std::string_view> RackWords(const TSignatureIndex& Index, const TLetterTally& Held,
                                        std::size_t Blanks, std::size_t MinLength,
                                        std::size_t MaxLength);

}  // namespace Zarnel::Detail
