#pragma once

namespace korvex {

// The rows of the score card, in score-card order: the upper section, then
// the lower.
enum Row {
  kAces,
  kDueces,
  kThrees,
  kFours,
  kFives,
  kSixes,
  kThreeKind,
  kFourKind,
  kFullHouse,
  kSmall,
  kLarge,
  kKorvex,
  kChance,
  kRows
};

}  // namespace korvex
