#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "advisor/dicesets.h"
#include "advisor/table.h"

// One turn worked backwards from its entries to its start, for W upper sums at
// once. Every averaging and best-keep step is the same for each upper sum, so
// each step works on all W lanes together, two to a vector register.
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

// The lane loops go through the compiler's vector type two lanes at a time, one
// SSE2 register: left to itself GCC keeps most of them scalar, every max among them.
using Pair = Value __attribute__((vector_size(2 * sizeof(Value))));
inline Pair load(const Value* at) {
  Pair pair;
  std::memcpy(&pair, at, sizeof pair);
  return pair;
}
inline void store(Value* at, Pair pair) { std::memcpy(at, &pair, sizeof pair); }
inline Pair larger(Pair a, Pair b) { return a < b ? b : a; }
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
  static_assert(W % 2 == 0, "lanes go in pairs");
  using Values = std::array<Lane<W>, kSets>;
  Values keep2;    // holding each set before the third roll
  Values keep1;    // holding each set before the second roll
  Values scratch;  // best keep after a roll; at the end the turn start in [0]

  // Works the turn backwards and returns the value of its start.
  const Lane<W>& solve(const EntryValues<W>& entries, const RollPoints& points) {
    solveAfter(1, entries, points);
    bestKeep(keep1, scratch);
    averageDown(scratch);
    return scratch[0];
  }

  // Works the turn backwards only as far as the holds after roll `rolls` (1 or
  // 2) need: keep2 after roll 2, keep1 as well after roll 1.
  void solveAfter(int rolls, const EntryValues<W>& entries, const RollPoints& points) {
    enterBest(entries, points);
    averageDown(keep2);
    if (rolls == 2) return;
    bestKeep(keep2, keep1);
    averageDown(keep1);
  }

 private:
  // After the last roll the dice go into the best open row.
  void enterBest(const EntryValues<W>& entries, const RollPoints& points) {
    const auto& sets = DiceSets::instance();
    for (int roll = 0; roll < kRolls; ++roll) {
      const auto& counts = sets[kFirstRoll + roll].counts;
      std::array<Pair, W / 2> best;
      best.fill(Pair{} - std::numeric_limits<Value>::infinity());
      for (int i = 0; i < entries.upperCount; ++i) {
        const auto face = static_cast<std::size_t>(entries.upperFaces[static_cast<std::size_t>(i)]);
        const auto& gain = entries.upperGain[static_cast<std::size_t>(i)][static_cast<std::size_t>(counts[face])];
        for (int p = 0; p < W / 2; ++p) best[p] = larger(best[p], load(&gain[2 * p]));
      }
      for (int i = 0; i < entries.lowerCount; ++i) {
        const Value score = points(roll, entries.lowerRows[static_cast<std::size_t>(i)]);
        const auto& next = entries.lowerNext[static_cast<std::size_t>(i)];
        for (int p = 0; p < W / 2; ++p) best[p] = larger(best[p], score + load(&next[2 * p]));
      }
      auto& out = keep2[static_cast<std::size_t>(kFirstRoll) + static_cast<std::size_t>(roll)];
      for (int p = 0; p < W / 2; ++p) store(&out[2 * p], best[p]);
    }
  }

  // Holding a set is worth the average over the next die's six faces.
  static void averageDown(Values& values) {
    const auto& sets = DiceSets::instance();
    constexpr Value kSixth = Value{1} / 6;
    for (int i = kFirstRoll - 1; i >= 0; --i) {
      const auto& plus = sets[i].plus;
      std::array<Pair, W / 2> sum;
      const auto& first = values[static_cast<std::size_t>(plus[0])];
      for (int p = 0; p < W / 2; ++p) sum[p] = load(&first[2 * p]);
      for (std::size_t f = 1; f < kFaces; ++f) {
        const auto& next = values[static_cast<std::size_t>(plus[f])];
        for (int p = 0; p < W / 2; ++p) sum[p] += load(&next[2 * p]);
      }
      auto& out = values[static_cast<std::size_t>(i)];
      for (int p = 0; p < W / 2; ++p) store(&out[2 * p], sum[p] * kSixth);
    }
  }

  // After a roll the best hold is the best of all its subsets. The rolls' bests
  // go to `rolls`, the start of the earlier stage; the smaller sets' stay in scratch.
  void bestKeep(const Values& keep, Values& rolls) {
    const auto& sets = DiceSets::instance();
    for (int i = 0; i < kSets; ++i) {
      const auto& set = sets[i];
      std::array<Pair, W / 2> most;
      for (int p = 0; p < W / 2; ++p) most[p] = load(&keep[static_cast<std::size_t>(i)][2 * p]);
      for (int k = 0; k < set.smallerCount; ++k) {
        const auto& other = scratch[static_cast<std::size_t>(set.smaller[static_cast<std::size_t>(k)])];
        for (int p = 0; p < W / 2; ++p) most[p] = larger(most[p], load(&other[2 * p]));
      }
      auto& best = (i < kFirstRoll ? scratch : rolls)[static_cast<std::size_t>(i)];
      for (int p = 0; p < W / 2; ++p) store(&best[2 * p], most[p]);
    }
  }
};

}  // namespace korvex::advisor
