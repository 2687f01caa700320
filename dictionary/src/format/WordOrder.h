// How words order in the store: as their bytes compare unsigned.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace UDict {

// Whether Tail orders below Before: the first bytes nearly always decide, so comparing here costs
// less than a call to compare them.
inline bool Below(std::string_view Tail, std::string_view Before) {
  const std::size_t common = std::min(Tail.size(), Before.size());
  for (std::size_t i = 0; i < common; ++i)
    if (Tail[i] != Before[i])
      return static_cast<unsigned char>(Tail[i]) < static_cast<unsigned char>(Before[i]);
  return Tail.size() < Before.size();
}

}  // namespace UDict
