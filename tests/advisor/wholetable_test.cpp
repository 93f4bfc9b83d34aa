// Solves of the whole card: slow, labelled so.

#include <gtest/gtest.h>

#include "advisor/advisor.h"
#include "advisor/solver.h"

namespace korvex::advisor {
namespace {

Table solve(const rules::Parameters& rules, int threads) {
  SolveOptions options;
  options.threads = threads;
  return *solveTable(rules, options);
}

rules::Parameters crossCheckRules() {
  rules::Parameters rules;
  rules.bonusAbove = 62;
  rules.fiveEqualIsFullHouse = false;
  return rules;
}

// The published optimum for these rules, worked out independently of this program.
TEST(WholeTableSolve, EmptyCardMatchesTheKnownOptimum) {
  EXPECT_NEAR(solve(crossCheckRules(), 2).at(kNoneFilled, 0), 245.870775, 2e-6);
}

TEST(WholeTableSolve, ThreadsDoNotChangeTheTable) {
  EXPECT_EQ(solve(rules::kGameRules, 1).values(), solve(rules::kGameRules, 2).values());
}

// A lower bonus threshold and five equal as a full house can only help.
TEST(WholeTableSolve, GameRulesAreWorthMore) {
  const double game = solve(rules::kGameRules, 2).at(kNoneFilled, 0);
  RecordProperty("KorVexExpected", std::to_string(game));
  EXPECT_GT(game, 245.870775);
}

TEST(WholeTableSolve, StoppedSolveGivesNothing) {
  std::stop_source stop;
  stop.request_stop();
  SolveOptions options;
  options.stop = stop.get_token();
  EXPECT_FALSE(solveTable(rules::kGameRules, options).has_value());
}

}  // namespace
}  // namespace korvex::advisor
