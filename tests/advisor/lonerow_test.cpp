// Turns with a single open row, where an independent brute force is cheap.

#include <gtest/gtest.h>

#include "advisor/solver.h"
#include "bruteforce.h"

namespace korvex::advisor {
namespace {

Table solvedFrom(Filled filled, const rules::Parameters& rules) {
  SolveOptions options;
  options.from = filled;
  return *solveTable(rules, options);
}

double loneRowTurn(Row row, int upperSum, const rules::Parameters& rules) {
  const Filled filled = kAllFilled & ~rowBit(row);
  return solvedFrom(filled, rules).at(filled, upperSum);
}

rules::Parameters bonusAbove(int threshold) {
  rules::Parameters rules;
  rules.bonusAbove = threshold;
  return rules;
}

rules::Parameters fiveEqualNotFull() {
  rules::Parameters rules;
  rules.fiveEqualIsFullHouse = false;
  return rules;
}

TEST(LoneRow, MatchesBruteForce) {
  struct Case {
    Row row;
    int upperSum;
    rules::Parameters rules;
  };
  std::vector<Case> cases;
  for (int row = 0; row < kRows; ++row) cases.push_back({static_cast<Row>(row), 0, rules::kGameRules});
  // Near the bonus the upper rows chase the count the bonus needs, not the most points.
  cases.push_back({kAces, 52, rules::kGameRules});
  cases.push_back({kThrees, 44, rules::kGameRules});
  cases.push_back({kThrees, 41, rules::kGameRules});
  cases.push_back({kFives, 47, bonusAbove(62)});
  cases.push_back({kFullHouse, 0, fiveEqualNotFull()});

  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ", upper sum " << c.upperSum);
    ASSERT_TRUE(upperSumPossible(kAllFilled & ~rowBit(c.row), c.upperSum));
    const double brute = test::bestTurn([&](const rules::Dice& dice) {
      const int points = rules::points(c.row, rules::countFaces(dice), c.rules);
      if (!rules::isUpper(c.row)) return static_cast<double>(points);
      return static_cast<double>(points + rules::bonus(c.upperSum + points, c.rules) -
                                 rules::bonus(c.upperSum, c.rules));
    });
    EXPECT_NEAR(loneRowTurn(c.row, c.upperSum, c.rules), brute, 1e-9);
  }
}

// One die kept or rerolled alone: the last roll is worth 3.5, so with two rolls
// left a 4, 5 or 6 is kept (worth 4.25), and with three only a 5 or 6:
// 11/6 + 4/6 * 4.25 = 14/3 a die, 70/3 for five.
TEST(LoneRow, ChanceIsWorthSeventyThirds) { EXPECT_NEAR(loneRowTurn(kChance, 0, rules::kGameRules), 70.0 / 3.0, 1e-9); }

TEST(LoneRow, KorvexIsFiftyTimesTheChanceOfFiveEqual) {
  const double chance = test::bestTurn([](const rules::Dice& dice) {
    return dice[0] == dice[1] && dice[1] == dice[2] && dice[2] == dice[3] && dice[3] == dice[4] ? 1.0 : 0.0;
  });
  EXPECT_NEAR(loneRowTurn(kKorvex, 0, rules::kGameRules), 50.0 * chance, 1e-9);
}

}  // namespace
}  // namespace korvex::advisor
