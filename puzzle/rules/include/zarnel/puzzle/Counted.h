// A count with its noun, in good English: "1 beginning", "3 beginnings".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace U_Zarnel {

inline std::string Counted(std::size_t Count, std::string_view Thing) {
  return std::to_string(Count) + " " + std::string(Thing) + (Count == 1 ? "" : "s");
}

}  // namespace U_Zarnel
