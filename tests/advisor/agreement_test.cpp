// The follower, which sees the game as the window shows it, and the
// analysis, which reads its record, price the same game's choices alike,
// an entry made before a turn's first roll among them.
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "advisor/analysis.h"
#include "advisor/follower.h"
#include "advisor/solver.h"

namespace korvex::advisor {
namespace {

// Rules whose whole table solves in a moment: the bonus is paid from the first pip.
constexpr rules::Parameters kQuickRules{.bonusAbove = 0, .bonusPoints = 35, .fiveEqualIsFullHouse = true};

// A whole game with its views: best play on random dice, but turns 1 and 7
// give their first and last open row up before rolling, and turn 4 scratches
// the row, of those its dice score in, worth least.
struct Played {
  GameRecord record;
  std::vector<GameView> views;  // from the empty card, one after each command that may be a choice
};

Played play(const Advisor& advisor, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> face(1, 6);
  Played played;
  played.record.rules = advisor.rules();
  GameView view;
  played.views.push_back(view);
  for (int turn = 1; turn <= kRows; ++turn) {
    Turn t;
    Position at{kNoneFilled, view.upperSum, 0, {}};
    for (int row = 0; row < kRows; ++row) {
      if (view.filled[static_cast<std::size_t>(row)]) at.filled |= rowBit(static_cast<Row>(row));
    }
    Option option;
    if (turn == 1) {
      option.row = static_cast<Row>(std::countr_one(at.filled));  // an upper row
    } else if (turn == 7) {
      option.row = static_cast<Row>(std::bit_width(static_cast<unsigned>(kAllFilled & ~at.filled)) - 1);  // a lower one
    } else {
      Held held{};
      for (;;) {
        for (std::size_t die = 0; die < kDice; ++die) {
          if (!held[die]) at.dice[die] = face(random);
        }
        ++at.rolls;
        t.rolls.push_back(at.dice);
        view.rolls = at.rolls;
        std::copy(at.dice.begin(), at.dice.end(), view.dice.begin());
        view.held = held;
        played.views.push_back(view);
        option = advisor.best(at);
        if (option.kind == Option::Kind::kEnter) break;
        held = option.held;
        t.holds.push_back(held);
      }
      if (turn == 4) {
        for (const Option& o : advisor.options(at)) {
          if (o.kind == Option::Kind::kEnter && o.points > 0) option = advisor.entry(at, o.row, true);
        }
      }
    }
    t.entry = option.row;
    t.points = option.points;
    t.scratch = option.points == 0;
    played.record.turns.push_back(t);
    const auto row = static_cast<std::size_t>(option.row);
    view.filled[row] = true;
    view.card[row] = option.points;
    if (rules::isUpper(option.row)) view.upperSum += option.points;
    view.total = rules::grandTotal(view.card, advisor.rules());
    view.rolls = 0;
    view.held = {};
    view.over = turn == kRows;
    played.views.push_back(view);
  }
  played.record.finished = true;
  played.record.total = view.total;
  played.record.bonus = rules::bonus(view.upperSum, advisor.rules());
  return played;
}

TEST(FollowerAndAnalysis, PriceEveryChoiceOfAGameAlike) {
  const Advisor advisor(*solveTable(kQuickRules, {}));
  for (const std::uint32_t seed : {1U, 2U, 3U}) {
    SCOPED_TRACE(seed);
    const Played played = play(advisor, seed);
    const GameAnalysis analysis = analyse(advisor, played.record);
    Follower follower(advisor);
    std::vector<Decision> decisions;
    for (const GameView& view : played.views) {
      if (auto decision = follower.observe(view)) decisions.push_back(*decision);
    }
    ASSERT_EQ(decisions.size(), analysis.choices.size());
    int beforeRolling = 0;
    int scratched = 0;
    for (std::size_t n = 0; n < decisions.size(); ++n) {
      SCOPED_TRACE(n);
      const Decision& d = decisions[n];
      const Choice& c = analysis.choices[n];
      EXPECT_EQ(d.turn, c.turn);
      EXPECT_EQ(d.from.rolls, c.roll);
      EXPECT_EQ(d.chosen.kind, c.chosen.kind);
      EXPECT_EQ(d.chosen.row, c.chosen.row);
      EXPECT_EQ(d.chosen.points, c.chosen.points);
      EXPECT_DOUBLE_EQ(d.chosen.value, c.chosen.value);
      EXPECT_EQ(d.best.kind, c.best.kind);
      EXPECT_DOUBLE_EQ(d.best.value, c.best.value);
      EXPECT_DOUBLE_EQ(d.cost, c.cost);
      if (c.roll == 0) {
        ++beforeRolling;
        // Giving a row up costs what the turn's rolls were worth over it.
        const Filled filled = c.from.filled;
        EXPECT_DOUBLE_EQ(c.best.value, advisor.table().at(filled, c.from.upperSum));
        EXPECT_DOUBLE_EQ(c.chosen.value, advisor.table().at(filled | rowBit(c.chosen.row), c.from.upperSum));
        EXPECT_GT(c.cost, 0.0);
      }
      if (c.chosen.kind == Option::Kind::kEnter && c.roll > 0 && c.chosen.points == 0) ++scratched;
    }
    EXPECT_EQ(beforeRolling, 2);
    EXPECT_GE(scratched, 1);
    const Review review = follower.review(played.record.total);
    EXPECT_NEAR(review.lost, analysis.lost, 1e-9);
    EXPECT_NEAR(review.luck, analysis.luck, 1e-9);
  }
}

}  // namespace
}  // namespace korvex::advisor
