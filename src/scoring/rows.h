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

// The captions of the rows as the score card shows them.
inline constexpr const char* kRowCaptions[kRows] = {
    "Aces",        "Dueces",     "Threes",         "Fours",          "Fives",   "Sixes", "3 of a Kind",
    "4 of a Kind", "Full House", "Small Straight", "Large Straight", "Kor-Vex", "Chance"};

constexpr const char* rowCaption(Row row) { return kRowCaptions[row]; }

}  // namespace korvex
