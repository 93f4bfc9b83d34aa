// The turn's lane passes against the turn worked the plain way: one upper sum,
// every open row tried for every roll, every sum in the same order, so that
// the two agree to the last bit on any table, not only on a solved one.

#include "advisor/turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace korvex::advisor {
namespace {

using Values = std::array<Value, kSets>;

struct PlainTurn {
  Values keep2{};  // holding each set before the third roll; the entry's worth for five dice
  Values keep1{};  // holding each set before the second roll
  Value start = 0;
};

Value entered(const Table& table, Filled filled, int upperSum, int roll, Row row) {
  const auto& counts = DiceSets::instance()[kFirstRoll + roll].counts;
  const Filled next = filled | rowBit(row);
  if (!rules::isUpper(row)) {
    return static_cast<Value>(rules::points(row, counts, table.rules())) + table.at(next, upperSum);
  }
  const int points = (row + 1) * counts[static_cast<std::size_t>(row) + 1];
  const int before = table.capped(upperSum);
  const int after = table.capped(before + points);
  const int bonus = before < table.cap() && after == table.cap() ? table.rules().bonusPoints : 0;
  return static_cast<Value>(points + bonus) + table.at(next, after);
}

void averageDown(Values& values) {
  const auto& sets = DiceSets::instance();
  for (int i = kFirstRoll - 1; i >= 0; --i) {
    Value sum = values[static_cast<std::size_t>(sets[i].plus[0])];
    for (std::size_t f = 1; f < kFaces; ++f) sum += values[static_cast<std::size_t>(sets[i].plus[f])];
    values[static_cast<std::size_t>(i)] = sum * (Value{1} / 6);
  }
}

// The best hold of each set's subsets, the set itself included.
Values bestOfSubsets(const Values& keep) {
  const auto& sets = DiceSets::instance();
  Values best = keep;
  for (int i = 0; i < kSets; ++i) {
    for (const auto smaller : sets[i].minus) {
      if (smaller != kNone) best[i] = std::max(best[i], best[static_cast<std::size_t>(smaller)]);
    }
  }
  return best;
}

PlainTurn plainTurn(const Table& table, Filled filled, int upperSum) {
  PlainTurn turn;
  for (int roll = 0; roll < kRolls; ++roll) {
    Value best = -std::numeric_limits<Value>::infinity();
    for (int row = 0; row < kRows; ++row) {
      if (!isFilled(filled, static_cast<Row>(row)))
        best = std::max(best, entered(table, filled, upperSum, roll, static_cast<Row>(row)));
    }
    turn.keep2[static_cast<std::size_t>(kFirstRoll + roll)] = best;
  }
  averageDown(turn.keep2);
  const Values second = bestOfSubsets(turn.keep2);
  std::copy(second.begin() + kFirstRoll, second.end(), turn.keep1.begin() + kFirstRoll);
  averageDown(turn.keep1);
  Values first = bestOfSubsets(turn.keep1);
  averageDown(first);
  turn.start = first[0];
  return turn;
}

bool sameBits(Value a, Value b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Every kept set's value in every lane, the first difference only.
template <int W>
void expectLanesMatch(const std::array<Lane<W>, kSets>& lanes, const Values& plain, int lane, const std::string& what) {
  for (int set = 0; set < kSets; ++set) {
    const Value got = lanes[static_cast<std::size_t>(set)][lane];
    if (!sameBits(got, plain[static_cast<std::size_t>(set)])) {
      ADD_FAILURE() << what << ", set " << set << ": " << got << " against " << plain[static_cast<std::size_t>(set)];
      return;
    }
  }
}

// Random values in place of a solved table exercise every comparison of rows
// and holds, ties aside, and are quick to make.
Table randomTable(const rules::Parameters& rules, std::mt19937& random) {
  Table table(rules);
  std::uniform_real_distribution<Value> worth(0, 300);
  for (auto& value : table.values()) value = worth(random);
  return table;
}

template <int W>
void expectTurnsMatch(const rules::Parameters& rules, std::uint32_t seed) {
  std::mt19937 random(seed);
  const Table table = randomTable(rules, random);
  const RollPoints points(rules);
  const auto turn = std::make_unique<Turn<W>>();
  // Cards with one row open, with the upper section done, and at random.
  std::vector<Filled> cards{kNoneFilled, kUpperRows, static_cast<Filled>(kAllFilled & ~kUpperRows)};
  for (int row = 0; row < kRows; ++row)
    cards.push_back(static_cast<Filled>(kAllFilled & ~rowBit(static_cast<Row>(row))));
  while (cards.size() < 60) {
    const auto filled = static_cast<Filled>(random() & kAllFilled);
    if (filled != kAllFilled) cards.push_back(filled);
  }
  for (const Filled filled : cards) {
    UpperSums<W> sums;
    for (auto& sum : sums) sum = static_cast<int>(random() % (kMostUpper + 1));
    sums[0] = table.cap() - 1;  // one bonus away
    const EntryValues<W> entries(table, filled, sums);
    const auto& start = turn->solve(entries, points);
    for (int lane = 0; lane < W; ++lane) {
      const auto plain = plainTurn(table, filled, sums[lane]);
      const std::string where = "filled " + std::to_string(filled) + ", upper sum " + std::to_string(sums[lane]);
      EXPECT_TRUE(sameBits(start[lane], plain.start)) << where;
      expectLanesMatch<W>(turn->keep2, plain.keep2, lane, where + ", before the third roll");
      expectLanesMatch<W>(turn->keep1, plain.keep1, lane, where + ", before the second roll");
    }
  }
}

rules::Parameters otherRules() {
  rules::Parameters rules;
  rules.bonusAbove = 62;
  rules.bonusPoints = 50;
  rules.fiveEqualIsFullHouse = false;
  return rules;
}

// The widths the queries and the solver use, under the game's rules and others.
TEST(Turn, LanesMatchThePlainTurnBitForBit) {
  expectTurnsMatch<1>(rules::kGameRules, 1);
  expectTurnsMatch<8>(rules::kGameRules, 2);
  expectTurnsMatch<1>(otherRules(), 3);
  expectTurnsMatch<2>(otherRules(), 4);
}

}  // namespace
}  // namespace korvex::advisor
