// Words of plain text: runs of the letters 'a' to 'z'; every other byte separates them.
#pragma once

#include "zarnel/Export.h"

#include <string>
#include <string_view>

namespace UDict {

// The next run of 'a'..'z' in Line at or after the 1-based Position (capitals are no letters
// here). The line is read as if a ',' ended it. On a word, Position moves past the byte that ended
// the run; when no letter is left, or Position lies past that ',', the result is empty and
// Position becomes 0. An empty line or a Position below 1 gives the empty word and leaves Position
// alone.
ZARNEL_API std::string NextTextWord(std::string_view Line, int& Position);

}  // namespace UDict
