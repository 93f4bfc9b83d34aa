// Computer players: the model's chances at a hand-made position, the levels'
// names, and whole games played at each level.

#include "advisor/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "advisor/simulation.h"
#include "advisor/solver.h"
#include "advisor/tablecache.h"

namespace korvex::advisor {
namespace {

// Weakest first: the test of rising chances compares each level with the one before it and expects
// the perfect level last.
constexpr std::array kAllLevels{Level::kBeginner, Level::kCasual, Level::kGood, Level::kPerfect};

// Compares the held dice for holds and the row for entries, since the other field says nothing
// about that kind of choice. The value is left out and checked separately.
bool sameChoice(const Option& a, const Option& b) {
  return a.kind == b.kind && (a.kind == Option::Kind::kHold ? a.held == b.held : a.row == b.row);
}

// Sixes, Large Straight and Chance open after a first roll of a broken run: 3
// entries and 32 holds, worth from a few points to well over forty.
struct HandMade : testing::Test {
  // Solved at the first call and then shared by the fixture's tests. The solve starts from the
  // position's own card, so three open rows are all it has to cover.
  static const Advisor& advisor() {
    static const Advisor solved = [] {
      SolveOptions options;
      options.from = position().filled;
      return Advisor(*solveTable(rules::kGameRules, options));
    }();
    return solved;
  }
  static Position position() {
    const Filled open = rowBit(kSixes) | rowBit(kLarge) | rowBit(kChance);
    return {static_cast<Filled>(kAllFilled & ~open), 0, 1, {1, 2, 3, 4, 6}};
  }
};

TEST_F(HandMade, ChancesFallWithValueAndRiseWithLevel) {
  const auto options = advisor().options(position());
  // Five different dice give 2^5 = 32 distinct holds, and the three open rows give the entries. A
  // pair among the dice would make some holds equal and the count smaller.
  ASSERT_EQ(options.size(), 35u);
  double bestChanceBefore = 0.0;
  for (const Level level : kAllLevels) {
    SCOPED_TRACE(levelInfo(level).id);
    const auto chances = ComputerPlayer(advisor(), level).chances(options);
    ASSERT_EQ(chances.size(), options.size());
    EXPECT_NEAR(std::accumulate(chances.begin(), chances.end(), 0.0), 1.0, 1e-12);
    for (std::size_t i = 1; i < options.size(); ++i) {
      // Relies on options() listing the best first, so chances may never rise along the list.
      EXPECT_LE(chances[i], chances[i - 1]) << i;
      // Below the perfect level a chance drops exactly where the value drops, so options of equal
      // value are equally likely. The perfect level gives its first option the whole chance,
      // leaving 0 for all the worse ones whatever their values.
      if (level != Level::kPerfect) {
        EXPECT_EQ(chances[i] < chances[i - 1], options[i].value < options[i - 1].value) << i;
      }
    }
    EXPECT_GT(chances.front(), bestChanceBefore) << "a higher level takes the best option more often";
    bestChanceBefore = chances.front();
  }
  EXPECT_EQ(bestChanceBefore, 1.0) << "the perfect level";
}

// The choices drawn follow the model's chances; the perfect level never strays,
// the others take a worse option sometimes and a much worse one rarely.
TEST_F(HandMade, ChoicesFollowTheChances) {
  constexpr int kDraws = 20000;
  const auto options = advisor().options(position());
  // One generator with a fixed seed runs through all the levels, so a run can be repeated, but
  // reordering the levels or changing the number of draws changes what the later ones see.
  Random random(5);
  for (const Level level : kAllLevels) {
    SCOPED_TRACE(levelInfo(level).id);
    const ComputerPlayer player(advisor(), level);
    const auto chances = player.chances(options);
    std::vector<int> counts(options.size(), 0);
    for (int draw = 0; draw < kDraws; ++draw) {
      const Option chosen = player.choose(position(), random);
      // The player works out its options for itself, so each choice is looked up in the list made
      // here to find which count it belongs to.
      const auto at =
          std::find_if(options.begin(), options.end(), [&](const Option& o) { return sameChoice(o, chosen); });
      ASSERT_NE(at, options.end());
      EXPECT_EQ(at->value, chosen.value);
      ++counts[static_cast<std::size_t>(at - options.begin())];
    }
    double worse = 0.0;
    double muchWorse = 0.0;
    for (std::size_t i = 0; i < options.size(); ++i) {
      // At a chance of 0.5 the allowance below is 5 * sqrt(0.25 / 20000) + 0.0001, about 0.018.
      const double share = static_cast<double>(counts[i]) / kDraws;
      // Five standard deviations of the count, and a sliver for the rarest.
      EXPECT_NEAR(share, chances[i], 5 * std::sqrt(chances[i] * (1 - chances[i]) / kDraws) + 1e-4) << i;
      const double cost = options.front().value - options[i].value;
      // An option costing more than 10 points counts in both sums, so muchWorse is a part of
      // worse.
      if (cost > 1.0) worse += share;
      if (cost > 10.0) muchWorse += share;
    }
    if (level == Level::kPerfect) {
      EXPECT_EQ(counts.front(), kDraws);
    } else {
      EXPECT_GT(worse, 0.05);
      EXPECT_LT(muchWorse, 0.02);
      EXPECT_LT(muchWorse, worse / 5);
    }
  }
}

TEST_F(HandMade, NoChoiceBeforeTheFirstRoll) {
  Position before = position();
  // The dice stay as they were, so the roll count alone must make choose throw.
  before.rolls = 0;
  Random random(1);
  EXPECT_THROW(ComputerPlayer(advisor(), Level::kGood).choose(before, random), std::invalid_argument);
}

TEST(ComputerPlayerLevels, NamedOnceAndRangedInOrder) {
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    const auto& info = kLevels[i];
    SCOPED_TRACE(info.id);
    // Compares addresses: levelInfo must return the entry of kLevels itself, which also fails if
    // two entries share a level.
    EXPECT_EQ(&levelInfo(info.level), &info);
    EXPECT_EQ(levelNamed(info.id), info.level);
    EXPECT_EQ(info.id.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos);
    EXPECT_LT(info.meanFrom, info.meanTo);
    if (i > 0) {
      // The table runs from the weakest level to the strongest, and a lower temperature means
      // stronger play.
      EXPECT_LT(info.temperature, kLevels[i - 1].temperature);
      EXPECT_GT(info.meanFrom, kLevels[i - 1].meanTo) << "ranges apart";
    }
  }
  // Names match exactly: a capital, a trailing space or an empty name finds no level.
  for (const char* unknown : {"", "Perfect", "expert", "perfect "}) EXPECT_EQ(levelNamed(unknown), std::nullopt);
}

const Advisor& wholeTable() {
  // Made at the first call and kept for the rest of the run, so the tests of this suite share one
  // table.
  static const Advisor advisor(
      *loadOrSolve(std::filesystem::path(testing::TempDir()) / "korvex-player-cache", rules::kGameRules));
  return advisor;
}

TEST(WholeTablePlayer, LevelMeansLieInTheirRanges) {
  for (const auto& info : kLevels) {
    SCOPED_TRACE(info.id);
    // The fixed seed makes the mean repeatable, so a failure here points to a change in play, the
    // table or the ranges, not to chance.
    const auto summary = simulate(ComputerPlayer(wholeTable(), info.level), 1000, 1);
    RecordProperty(std::string(info.id), std::to_string(summary.mean));
    EXPECT_GE(summary.mean, info.meanFrom);
    EXPECT_LE(summary.mean, info.meanTo);
  }
}

// The games of a seed are the same however they are shared among threads,
// and their figures agree with each other.
TEST(WholeTablePlayer, SeedDecidesTheGamesWhateverTheThreads) {
  constexpr int kGames = 200;
  const ComputerPlayer player(wholeTable(), Level::kBeginner);
  const auto one = simulate(player, kGames, 42, 1);
  // 200 games do not divide evenly by three, so uneven shares are covered too.
  for (const int threads : {2, 3}) {
    SCOPED_TRACE(threads);
    const auto more = simulate(player, kGames, 42, threads);
    // Exact equality of doubles: the mean and deviation must not depend on the order in which
    // threads finish or how their games are added up.
    EXPECT_EQ(more.mean, one.mean);
    EXPECT_EQ(more.sd, one.sd);
    EXPECT_EQ(more.histogram, one.histogram);
  }
  // Without this, a simulation that ignored its seed would pass the comparisons above.
  EXPECT_NE(simulate(player, kGames, 43, 2).histogram, one.histogram);

  EXPECT_EQ(one.games, kGames);
  EXPECT_EQ(std::accumulate(one.histogram.begin(), one.histogram.end(), 0), kGames);
  ASSERT_FALSE(one.histogram.empty());
  // The histogram ends at the highest bin reached, with no empty bins after it.
  EXPECT_NE(one.histogram.back(), 0);
  // Takes each game at the bottom of its bin. Totals are whole points, so a game lies at most
  // kHistogramBin - 1 above that, and so does the mean; the 1e-9 allows for rounding.
  double low = 0.0;
  for (std::size_t bin = 0; bin < one.histogram.size(); ++bin)
    low += static_cast<double>(bin * kHistogramBin) * one.histogram[bin] / kGames;
  EXPECT_GE(one.mean, low);
  EXPECT_LT(one.mean, low + kHistogramBin - 1 + 1e-9);
  EXPECT_GT(one.sd, 0.0);

  // Playing a game advances its generator, so the repeat needs a second one made from the same
  // seed and game number.
  Random random = gameRandom(42, 7);
  Random again = gameRandom(42, 7);
  EXPECT_EQ(playGame(player, random), playGame(player, again));
}

}  // namespace
}  // namespace korvex::advisor
