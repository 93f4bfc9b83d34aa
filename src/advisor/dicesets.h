#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scoring/rules.h"

// Every multiset of 0 to 5 dice, numbered once so that a kept set of dice and a
// finished roll are both a small index. The advisor's averaging and best-keep
// passes walk these tables instead of the 7776 ordered rolls.
namespace korvex::advisor {

inline constexpr int kDice = 5;
inline constexpr int kFaces = 6;
inline constexpr int kSets = 462;   // multisets of 0..5 dice
inline constexpr int kRolls = 252;  // multisets of exactly 5 dice
inline constexpr int kFirstRoll = kSets - kRolls;
inline constexpr std::int16_t kNone = -1;

struct DiceSet {
  rules::FaceCounts counts{};
  int size = 0;
  // The set with one more die showing face f + 1; kNone once the set holds five.
  std::array<std::int16_t, kFaces> plus{};
  // The set with one die showing face f + 1 fewer; kNone when no die shows it.
  std::array<std::int16_t, kFaces> minus{};
  // The same sets one die smaller, packed at the front; after them the empty
  // set, index 0, which is a subset of every set.
  std::array<std::int16_t, kFaces> smaller{};
  int smallerCount = 0;
};

// Sets are numbered by size, so a pass in index order sees every subset of a set
// before the set itself; the five-dice sets are the indices kFirstRoll .. kSets-1.
class DiceSets {
 public:
  static const DiceSets& instance();

  const DiceSet& operator[](int index) const { return sets_[static_cast<std::size_t>(index)]; }
  int firstOfSize(int size) const { return firstOfSize_[static_cast<std::size_t>(size)]; }
  int indexOf(const rules::FaceCounts& counts) const;

 private:
  DiceSets();

  std::array<DiceSet, kSets> sets_{};
  std::array<int, kDice + 2> firstOfSize_{};
  std::vector<std::int16_t> byKey_;
};

}  // namespace korvex::advisor
