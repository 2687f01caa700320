#include "zarnel/puzzle/Random.h"

namespace U_Zarnel {

std::uint64_t TRandom::Next() {
  State += 0x9E3779B97F4A7C15u;
  std::uint64_t Mixed = State;
  Mixed = (Mixed ^ (Mixed >> 30)) * 0xBF58476D1CE4E5B9u;
  Mixed = (Mixed ^ (Mixed >> 27)) * 0x94D049BB133111EBu;
  return Mixed ^ (Mixed >> 31);
}

std::uint64_t TRandom::Below(std::uint64_t Bound) {
  // Numbers below 2^64 mod Bound are drawn again, so every remainder has the same share.
  const std::uint64_t Threshold = (0 - Bound) % Bound;
  while (true) {
    const std::uint64_t Number = Next();
    if (Number >= Threshold) return Number % Bound;
  }
}

}  // namespace U_Zarnel
