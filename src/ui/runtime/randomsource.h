#pragma once

#include <cstdint>

namespace korvex {

// The run time's random source: a 24-bit linear congruential generator that
// starts from the same state at every program start and is never reseeded,
// so the dice depend only on the draws taken before them.
class RandomSource {
 public:
  static constexpr std::uint32_t kStartState = 0x50000;

  // One draw: a value uniform in [0, 1).
  double next();

  // One draw scaled to a whole number 1 .. range: floor(range * r) + 1,
  // worked in integers so no rounding can reach range + 1.
  int nextWhole(int range);

  std::uint32_t state() const { return state_; }

 private:
  void advance();

  std::uint32_t state_ = kStartState;
};

}  // namespace korvex
