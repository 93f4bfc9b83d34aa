#pragma once

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

#include "advisor/dicesets.h"
#include "advisor/rollpoints.h"
#include "advisor/table.h"

// One turn worked backwards from its entries to its start, for W upper sums at
// once. Every averaging and best-keep step is the same for each upper sum, so
// each step works on all W lanes together.
namespace korvex::advisor {

template <int W>
using Lane = std::array<Value, W>;
template <int W>
using UpperSums = std::array<int, W>;

// The lane loops go through the compiler's vector type two lanes at a time, one
// SSE2 register: left to itself GCC keeps most of them scalar, every max among
// them. A lone lane, a query's one upper sum, goes as a vector of one: scalar
// instructions that add and compare straight from memory, and a max that is
// one instruction where a plain double's becomes a branch.
using Pair = Value __attribute__((vector_size(2 * sizeof(Value))));
using Single = Value __attribute__((vector_size(sizeof(Value))));

template <int W>
struct Packs {
  static_assert(W == 1 || W % 2 == 0, "lanes go alone or in pairs");
  using Pack = std::conditional_t<W == 1, Single, Pair>;
  static constexpr int kWidth = W == 1 ? 1 : 2;
  static constexpr int kCount = W / kWidth;
  using Packed = std::array<Pack, kCount>;

  static Pack load(const Lane<W>& lane, int p) {
    Pack pack;
    std::memcpy(&pack, &lane[static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(p)], sizeof pack);
    return pack;
  }
  static void store(Lane<W>& lane, int p, Pack pack) {
    std::memcpy(&lane[static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(p)], &pack, sizeof pack);
  }
  // Values are never NaN and never -0, so the better of two is one whichever
  // comes first; the one from memory goes first, where one instruction reads it.
  static Pack larger(Pack a, Pack b) { return a < b ? b : a; }
};

inline constexpr Value kNever = -std::numeric_limits<Value>::infinity();

// What entering a roll into each row is worth, beyond the row's points: the
// value of the next turn start, and for the upper rows the bonus the entry may
// complete. A filled row is worth kNever, so no pass need ask which are open.
template <int W>
struct EntryValues {
  using P = Packs<W>;
  // Left unset: the constructor writes every value.
  // [gainIndex(face, dice showing it)]: points, bonus and next turn start.
  std::array<Lane<W>, kGains> upperGain;
  // [row - kThreeKind]: the next turn start, before the row's points.
  std::array<Lane<W>, kLowerRows> lowerNext;
  // The best scratch among the upper rows of the faces in the mask, and among
  // the lower rows in the mask (bit row - kThreeKind).
  std::array<Lane<W>, 1u << kFaces> upperScratch;
  std::array<Lane<W>, 1u << kLowerRows> lowerScratch;

  EntryValues(const Table& table, Filled filled, const UpperSums<W>& upperSums) {
    for (int row = 0; row < kRows; ++row) {
      const auto r = static_cast<Row>(row);
      const bool open = !isFilled(filled, r);
      const Filled next = filled | rowBit(r);
      if (!rules::isUpper(r)) {
        auto& lane = lowerNext[static_cast<std::size_t>(row - kThreeKind)];
        for (int l = 0; l < W; ++l) lane[l] = open ? table.at(next, upperSums[l]) : kNever;
        continue;
      }
      const int face = row + 1;
      for (int count = 0; count <= kDice; ++count) {
        auto& gain = upperGain[static_cast<std::size_t>(gainIndex(face, count))];
        for (int l = 0; l < W; ++l) {
          const int before = table.capped(upperSums[l]);
          const int after = table.capped(before + face * count);
          const int bonus = before < table.cap() && after == table.cap() ? table.rules().bonusPoints : 0;
          gain[l] = open ? static_cast<Value>(face * count + bonus) + table.at(next, after) : kNever;
        }
      }
    }
    bestOfMasks(upperScratch,
                [&](int bit) -> const Lane<W>& { return upperGain[static_cast<std::size_t>(gainIndex(bit + 1, 0))]; });
    bestOfMasks(lowerScratch, [&](int bit) -> const Lane<W>& { return lowerNext[static_cast<std::size_t>(bit)]; });
  }

  // Entering dice showing `count` of the row's face into an open upper row.
  const Lane<W>& upper(int row, int count) const {
    return upperGain[static_cast<std::size_t>(gainIndex(row + 1, count))];
  }
  // The next turn start after an entry into an open lower row, before its points.
  const Lane<W>& lower(int row) const { return lowerNext[static_cast<std::size_t>(row - kThreeKind)]; }

 private:
  // Each mask's best is its lowest member's against the best of the rest.
  template <std::size_t N, typename Member>
  static void bestOfMasks(std::array<Lane<W>, N>& best, Member member) {
    best[0].fill(kNever);
    for (unsigned mask = 1; mask < N; ++mask) {
      const auto& first = member(std::countr_zero(mask));
      const auto& rest = best[mask & (mask - 1)];
      for (int p = 0; p < P::kCount; ++p) P::store(best[mask], p, P::larger(P::load(first, p), P::load(rest, p)));
    }
  }
};

template <int W>
struct Turn {
  using P = Packs<W>;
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
  // After the last roll the dice go into the best row: the best scratch among
  // the rows the roll scores nothing in, against each row it scores in.
  void enterBest(const EntryValues<W>& entries, const RollPoints& points) {
    for (int r = 0; r < kRolls; ++r) {
      const auto& roll = points[r];
      const auto& upperScratch = entries.upperScratch[roll.missing];
      const auto& lowerScratch = entries.lowerScratch[roll.scratched];
      typename P::Packed best;
      for (int p = 0; p < P::kCount; ++p) best[p] = P::larger(P::load(upperScratch, p), P::load(lowerScratch, p));
      for (const auto shown : roll.shown) {
        const auto& gain = entries.upperGain[shown];
        for (int p = 0; p < P::kCount; ++p) best[p] = P::larger(P::load(gain, p), best[p]);
      }
      for (std::size_t i = 0; i < roll.scoringCount; ++i) {
        const Value score = roll.points[i];
        const auto& next = entries.lowerNext[roll.scoring[i]];
        for (int p = 0; p < P::kCount; ++p) best[p] = P::larger(score + P::load(next, p), best[p]);
      }
      auto& out = keep2[static_cast<std::size_t>(kFirstRoll) + static_cast<std::size_t>(r)];
      for (int p = 0; p < P::kCount; ++p) P::store(out, p, best[p]);
    }
  }

  // Holding a set is worth the average over the next die's six faces.
  static void averageDown(Values& values) {
    const auto& sets = DiceSets::instance();
    constexpr Value kSixth = Value{1} / 6;
    for (int i = kFirstRoll - 1; i >= 0; --i) {
      const auto& plus = sets[i].plus;
      typename P::Packed sum;
      const auto& first = values[static_cast<std::size_t>(plus[0])];
      for (int p = 0; p < P::kCount; ++p) sum[p] = P::load(first, p);
      for (std::size_t f = 1; f < kFaces; ++f) {
        const auto& next = values[static_cast<std::size_t>(plus[f])];
        for (int p = 0; p < P::kCount; ++p) sum[p] += P::load(next, p);
      }
      auto& out = values[static_cast<std::size_t>(i)];
      for (int p = 0; p < P::kCount; ++p) P::store(out, p, sum[p] * kSixth);
    }
  }

  // After a roll the best hold is the best of all its subsets. The rolls' bests
  // go to `rolls`, the start of the earlier stage; the smaller sets' stay in scratch.
  void bestKeep(const Values& keep, Values& rolls) {
    const auto& sets = DiceSets::instance();
    scratch[0] = keep[0];
    for (int i = 1; i < kSets; ++i) {
      const auto& set = sets[i];
      typename P::Packed most;
      for (int p = 0; p < P::kCount; ++p) most[p] = P::load(keep[static_cast<std::size_t>(i)], p);
      // A lone lane reads five smaller sets, no count to test: past the count
      // stands the empty set, a subset of every set, already in the best.
      const int smaller = P::kCount == 1 ? kDice : set.smallerCount;
      for (int k = 0; k < smaller; ++k) {
        const auto& other = scratch[static_cast<std::size_t>(set.smaller[static_cast<std::size_t>(k)])];
        for (int p = 0; p < P::kCount; ++p) most[p] = P::larger(P::load(other, p), most[p]);
      }
      auto& best = (i < kFirstRoll ? scratch : rolls)[static_cast<std::size_t>(i)];
      for (int p = 0; p < P::kCount; ++p) P::store(best, p, most[p]);
    }
  }
};

}  // namespace korvex::advisor
