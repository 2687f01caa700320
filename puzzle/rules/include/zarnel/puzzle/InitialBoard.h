// The puzzle's fixed material: the ten letters and the ten word beginnings as the game starts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace U_Zarnel {

inline constexpr int32_t WordLineCount = 10;

// Each letter once; a letter's home cell is its index here.
inline constexpr std::string_view Letters = "DEFGHKLMNX";

// Three capitals and the blank "_" each, top to bottom.
inline constexpr std::array<std::string_view, WordLineCount> InitialWordLines = {
    "AHE_", "BEE_", "CHU_", "DOR_", "GAV_", "KIT_", "MIN_", "REA_", "SIG_", "TEA_"};

static_assert(Letters.size() == WordLineCount);

}  // namespace U_Zarnel
