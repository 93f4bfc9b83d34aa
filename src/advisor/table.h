#pragma once

#include <cstdint>
#include <vector>

#include "scoring/rows.h"
#include "scoring/rules.h"

// The solved value of every turn start: the points still to come, bonus
// included, for each set of filled rows and each upper sum so far.
namespace korvex::advisor {

using Filled = std::uint16_t;  // bit r set: row r is filled
inline constexpr Filled kNoneFilled = 0;
inline constexpr Filled kAllFilled = (1u << kRows) - 1;
inline constexpr Filled kUpperRows = (1u << (kSixes + 1)) - 1;
inline constexpr int kMostUpper = 105;  // five sixes, five fives, ... five aces
// Far above any bonus a game would pay, and far below what would overflow
// the points of a turn.
inline constexpr int kMostBonusPoints = 1000;
inline constexpr int kFilledSets = 1 << kRows;

// Float would halve the table but its rounding, summed over thirteen turns, moves
// a whole game's value by some 4e-4 points.
using Value = double;

constexpr Filled rowBit(Row row) { return static_cast<Filled>(1u << row); }
constexpr bool isFilled(Filled filled, Row row) { return (filled & rowBit(row)) != 0; }

// Whether the filled upper rows can add up to exactly upperSum.
bool upperSumPossible(Filled filled, int upperSum);
// The upper sums the filled upper rows can make, those from cap on counted once as cap.
std::vector<int> possibleUpperSums(Filled filled, int cap);

class Table {
 public:
  // Throws std::invalid_argument for a bonus threshold outside 0 .. kMostUpper
  // or bonus points outside 0 .. kMostBonusPoints.
  explicit Table(const rules::Parameters& rules);

  const rules::Parameters& rules() const { return rules_; }
  // Upper sums from the bonus threshold on are one state: the bonus is paid.
  int cap() const { return cap_; }
  int capped(int upperSum) const { return upperSum < cap_ ? upperSum : cap_; }
  int sumsPerSet() const { return cap_ + 1; }

  Value at(Filled filled, int upperSum) const { return values_[index(filled, upperSum)]; }
  Value& at(Filled filled, int upperSum) { return values_[index(filled, upperSum)]; }

  std::vector<Value>& values() { return values_; }
  const std::vector<Value>& values() const { return values_; }

 private:
  std::size_t index(Filled filled, int upperSum) const {
    return static_cast<std::size_t>(filled) * static_cast<std::size_t>(sumsPerSet()) +
           static_cast<std::size_t>(capped(upperSum));
  }

  rules::Parameters rules_;
  int cap_;
  std::vector<Value> values_;
};

}  // namespace korvex::advisor
