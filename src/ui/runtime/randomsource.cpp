/*
 * Steps a 24-bit state once per draw and scales it to the result.
 */
#include "ui/runtime/randomsource.h"

namespace korvex {

namespace {
constexpr std::uint32_t kMultiplier = 0x43FD43FD;
constexpr std::uint32_t kIncrement = 0xC39EC3;
constexpr std::uint32_t kMask = 0xFFFFFF;
constexpr double kModulus = 16777216.0;
}  // namespace

// The product may wrap at 32 bits without harm, since only its low 24 bits are kept.
void RandomSource::advance() { state_ = (state_ * kMultiplier + kIncrement) & kMask; }

double RandomSource::next() {
  advance();
  return state_ / kModulus;
}

int RandomSource::nextWhole(int range) {
  advance();
  return static_cast<int>((static_cast<std::uint64_t>(range) * state_) >> 24) + 1;
}

}  // namespace korvex
