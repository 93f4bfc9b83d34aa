#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "advisor/dicesets.h"
#include "advisor/table.h"

// One turn worked backwards from its entries to its start, for W upper sums at
// once. Every averaging and best-keep step is the same for each upper sum, so
// each step is a loop over W lanes that the compiler turns into vector code.
namespace korvex::advisor {

// The points each row gives each roll, under one set of rules.
class RollPoints {
 public:
  explicit RollPoints(const rules::Parameters& rules) {
    const auto& sets = DiceSets::instance();
    for (int roll = 0; roll < kRolls; ++roll) {
      for (int row = 0; row < kRows; ++row) {
        points_[static_cast<std::size_t>(roll)][static_cast<std::size_t>(row)] =
            static_cast<Value>(rules::points(static_cast<Row>(row), sets[kFirstRoll + roll].counts, rules));
      }
    }
  }
  Value operator()(int roll, int row) const {
    return points_[static_cast<std::size_t>(roll)][static_cast<std::size_t>(row)];
  }

 private:
  std::array<std::array<Value, kRows>, kRolls> points_{};
};

template <int W>
using Lane = std::array<Value, W>;
template <int W>
using UpperSums = std::array<int, W>;

// What entering a roll into each open row is worth, beyond the row's points:
// the value of the next turn start, and for the upper rows the bonus the entry
// may complete.
template <int W>
struct EntryValues {
  int lowerCount = 0;
  std::array<int, kRows> lowerRows{};
  std::array<Lane<W>, kRows> lowerNext{};
  int upperCount = 0;
  std::array<int, 6> upperFaces{};
  // [open upper row][dice showing its face]: points, bonus and next turn start.
  std::array<std::array<Lane<W>, kDice + 1>, 6> upperGain{};

  EntryValues(const Table& table, Filled filled, const UpperSums<W>& upperSums) {
    for (int row = 0; row < kRows; ++row) {
      const auto r = static_cast<Row>(row);
      if (isFilled(filled, r)) continue;
      const Filled next = filled | rowBit(r);
      if (!rules::isUpper(r)) {
        auto& lane = lowerNext[static_cast<std::size_t>(lowerCount)];
        for (int l = 0; l < W; ++l) lane[l] = table.at(next, upperSums[l]);
        lowerRows[static_cast<std::size_t>(lowerCount++)] = row;
        continue;
      }
      const int face = row + 1;
      auto& gains = upperGain[static_cast<std::size_t>(upperCount)];
      for (int count = 0; count <= kDice; ++count) {
        for (int l = 0; l < W; ++l) {
          const int before = table.capped(upperSums[l]);
          const int after = table.capped(before + face * count);
          const int bonus = before < table.cap() && after == table.cap() ? table.rules().bonusPoints : 0;
          gains[static_cast<std::size_t>(count)][l] = static_cast<Value>(face * count + bonus) + table.at(next, after);
        }
      }
      upperFaces[static_cast<std::size_t>(upperCount++)] = face;
    }
  }

  // Entering dice showing `count` of the row's face into an open upper row.
  const Lane<W>& upper(int row, int count) const {
    int i = 0;
    while (upperFaces[static_cast<std::size_t>(i)] != row + 1) ++i;
    return upperGain[static_cast<std::size_t>(i)][static_cast<std::size_t>(count)];
  }
  // The next turn start after an entry into an open lower row, before its points.
  const Lane<W>& lower(int row) const {
    int i = 0;
    while (lowerRows[static_cast<std::size_t>(i)] != row) ++i;
    return lowerNext[static_cast<std::size_t>(i)];
  }
};

template <int W>
struct Turn {
  using Values = std::array<Lane<W>, kSets>;
  Values keep2;    // holding each set before the third roll
  Values keep1;    // holding each set before the second roll
  Values scratch;  // best keep after a roll; at the end the turn start in [0]

  // Works the turn backwards and returns the value of its start.
  const Lane<W>& solve(const EntryValues<W>& entries, const RollPoints& points) {
    enterBest(entries, points);
    averageDown(keep2);
    bestKeep(keep2);
    std::copy(scratch.begin() + kFirstRoll, scratch.end(), keep1.begin() + kFirstRoll);
    averageDown(keep1);
    bestKeep(keep1);
    averageDown(scratch);
    return scratch[0];
  }

 private:
  // After the last roll the dice go into the best open row.
  void enterBest(const EntryValues<W>& entries, const RollPoints& points) {
    const auto& sets = DiceSets::instance();
    for (int roll = 0; roll < kRolls; ++roll) {
      const auto& counts = sets[kFirstRoll + roll].counts;
      Lane<W> best;
      best.fill(-std::numeric_limits<Value>::infinity());
      for (int i = 0; i < entries.upperCount; ++i) {
        const auto face = static_cast<std::size_t>(entries.upperFaces[static_cast<std::size_t>(i)]);
        const auto& gain = entries.upperGain[static_cast<std::size_t>(i)][static_cast<std::size_t>(counts[face])];
        for (int l = 0; l < W; ++l) best[l] = std::max(best[l], gain[l]);
      }
      for (int i = 0; i < entries.lowerCount; ++i) {
        const Value p = points(roll, entries.lowerRows[static_cast<std::size_t>(i)]);
        const auto& next = entries.lowerNext[static_cast<std::size_t>(i)];
        for (int l = 0; l < W; ++l) best[l] = std::max(best[l], p + next[l]);
      }
      keep2[static_cast<std::size_t>(kFirstRoll + roll)] = best;
    }
  }

  // Holding a set is worth the average over the next die's six faces.
  static void averageDown(Values& values) {
    const auto& sets = DiceSets::instance();
    constexpr Value kSixth = Value{1} / 6;
    for (int i = kFirstRoll - 1; i >= 0; --i) {
      const auto& plus = sets[i].plus;
      Lane<W> sum = values[static_cast<std::size_t>(plus[0])];
      for (std::size_t f = 1; f < kFaces; ++f) {
        const auto& next = values[static_cast<std::size_t>(plus[f])];
        for (int l = 0; l < W; ++l) sum[l] += next[l];
      }
      auto& out = values[static_cast<std::size_t>(i)];
      for (int l = 0; l < W; ++l) out[l] = sum[l] * kSixth;
    }
  }

  // After a roll the best hold is the best of all its subsets.
  void bestKeep(const Values& keep) {
    const auto& sets = DiceSets::instance();
    for (int i = 0; i < kSets; ++i) {
      Lane<W> best = keep[static_cast<std::size_t>(i)];
      for (const auto smaller : sets[i].minus) {
        if (smaller == kNone) continue;
        const auto& other = scratch[static_cast<std::size_t>(smaller)];
        for (int l = 0; l < W; ++l) best[l] = std::max(best[l], other[l]);
      }
      scratch[static_cast<std::size_t>(i)] = best;
    }
  }
};

}  // namespace korvex::advisor
