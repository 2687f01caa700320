// The generator's random numbers: SplitMix64 and whole-number arithmetic only, so that a seed
// gives the same numbers with every compiler and standard library.
#pragma once

#include <cstdint>

namespace U_Zarnel {

class TRandom {
 public:
  explicit TRandom(std::uint64_t Seed) : State(Seed) {}

  std::uint64_t Next();
  // Uniform in 0 to Bound - 1, without the bias of a plain remainder.
  // REQUIRES: Bound > 0.
  std::uint64_t Below(std::uint64_t Bound);

 private:
  std::uint64_t State;
};

}  // namespace U_Zarnel
