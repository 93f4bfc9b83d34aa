// Queries on positions late enough in a game that solving what follows is quick.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <set>
#include <thread>
#include <vector>

#include "advisor/advisor.h"
#include "advisor/solver.h"

namespace korvex::advisor {
namespace {

// Starts from a full card and clears one bit per open row. The cast is needed because ~ works on a
// promoted integer.
Filled openOnly(std::initializer_list<Row> open) {
  Filled filled = kAllFilled;
  for (const Row row : open) filled &= static_cast<Filled>(~rowBit(row));
  return filled;
}

Advisor advisorFrom(Filled filled, const rules::Parameters& rules = rules::kGameRules) {
  SolveOptions options;
  // Solving starts at this card, so later queries should keep to it or to cards that can follow
  // from it.
  options.from = filled;
  return Advisor(*solveTable(rules, options));
}

// Takes die positions 1 to 5, as a player counts them: heldAt({2, 3}) sets held[1] and held[2]. A
// 0 would wrap to a huge index.
Held heldAt(std::initializer_list<int> positions) {
  Held held{};
  for (const int p : positions) held[static_cast<std::size_t>(p - 1)] = true;
  return held;
}

// One die played for its highest face is worth 3.5 with one roll, 4.25 with two (keep 4 or more)
// and 14/3 with three (keep 5 or 6). Five dice make 70/3, about 23.33.
constexpr double kChanceAlone = 70.0 / 3.0;  // see LoneRow.ChanceIsWorthSeventyThirds

TEST(Advice, KnownBestMoves) {
  struct Case {
    const char* what;
    Position position;
    Option best;
  };
  const auto hold = [](Held held, double value) {
    Option option;
    option.kind = Option::Kind::kHold;
    option.held = held;
    option.value = value;
    return option;
  };
  // The kind is not set: an Option starts out as an entry, which the comparison of kinds below
  // relies on.
  const auto enter = [](Row row, int points, double value) {
    Option option;
    option.row = row;
    option.points = points;
    option.value = value;
    return option;
  };
  // A position lists the filled rows, the upper sum, the rolls taken and the dice. Two tries at
  // 1/6 succeed with 1 - (5/6)^2 = 11/36, so the first hold is worth about 12.22 and the second
  // about 9.17. After three rolls no hold is left, so the other cases expect an entry.
  const Case cases[] = {
      // Either missing end of the run needs a 5: two tries at 1/6.
      {"four of a run kept", {openOnly({kLarge}), 0, 1, {1, 2, 3, 4, 4}}, hold(heldAt({1, 2, 3, 4}), 40.0 * 11 / 36)},
      // Each die on its own has two tries at a six.
      {"nothing worth keeping", {openOnly({kSixes}), 0, 1, {1, 2, 3, 4, 5}}, hold(Held{}, 6.0 * 5 * 11 / 36)},
      {"five equal", {openOnly({kKorvex, kChance}), 0, 3, {5, 5, 5, 5, 5}}, enter(kKorvex, 50, 50 + kChanceAlone)},
      {"five equal make a full house",
       {openOnly({kFullHouse, kChance}), 0, 3, {2, 2, 2, 2, 2}},
       enter(kFullHouse, 25, 25 + kChanceAlone)},
      // 44 + 9 = 53 is above 52: the bonus comes with the entry.
      {"bonus reached",
       {openOnly({kThrees, kChance}), 44, 3, {3, 3, 3, 1, 2}},
       enter(kThrees, 9, 9 + 35 + kChanceAlone)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto advisor = advisorFrom(c.position.filled);
    const auto options = advisor.options(c.position);
    ASSERT_FALSE(options.empty());
    const auto& best = options.front();
    EXPECT_EQ(best.kind, c.best.kind);
    // A hold is told by its dice and an entry by its row and points, so the fields compared depend
    // on the kind.
    if (best.kind == Option::Kind::kHold) {
      // In the run case dice 4 and 5 both show a 4. Keeping either is the same choice, and the
      // earlier die is expected to stand for it.
      EXPECT_EQ(best.held, c.best.held);
    } else {
      EXPECT_EQ(best.row, c.best.row);
      EXPECT_EQ(best.points, c.best.points);
    }
    EXPECT_NEAR(best.value, c.best.value, 1e-9);
    EXPECT_NEAR(advisor.value(c.position), c.best.value, 1e-9);
    // Strictly best: a tie would make the expected move a matter of order.
    if (options.size() > 1) {
      EXPECT_LT(options[1].value, best.value - 1e-9);
    }
  }
}

TEST(Advice, BonusIsPaidOnlyAboveFiftyTwo) {
  const Filled filled = openOnly({kThrees, kChance});
  const auto advisor = advisorFrom(filled);
  // Enters 9 points in Threes on top of the given upper sum. What follows is the lone Chance row,
  // so the value is 9, plus the bonus if it is reached, plus 70/3.
  const auto threes = [&](int upperSum) {
    return advisor.entry({filled, upperSum, 3, {3, 3, 3, 1, 2}}, kThrees).value;
  };
  // Chance adds nothing to the upper sum, so a card that stands at 52 here has lost the bonus for
  // good.
  EXPECT_NEAR(threes(43), 9 + kChanceAlone, 1e-9);  // 52: no bonus
  EXPECT_NEAR(threes(44), 9 + 35 + kChanceAlone, 1e-9);
  // Once the bonus is in, more upper points change nothing beyond themselves.
  EXPECT_NEAR(threes(50), threes(44), 1e-9);
}

TEST(Advice, ScratchAndFiveEqualRule) {
  const Filled filled = openOnly({kFullHouse, kSmall, kChance});
  const Position position{filled, 0, 3, {4, 4, 4, 4, 4}};
  const auto game = advisorFrom(filled);
  // The lambda is called on the spot to build rules that differ from the game's in a single
  // setting.
  const auto strict = advisorFrom(filled, [] {
    rules::Parameters rules;
    rules.fiveEqualIsFullHouse = false;
    return rules;
  }());
  EXPECT_EQ(game.entry(position, kFullHouse).points, 25);
  EXPECT_EQ(strict.entry(position, kFullHouse).points, 0);
  // The last argument asks for a scratch: 0 points, although these dice would score 25.
  const auto scratch = game.entry(position, kFullHouse, true);
  EXPECT_EQ(scratch.points, 0);
  // Both leave Small Straight and Chance open with an upper sum of 0. The rule that differs
  // concerns the row just filled, so the rest of the game is worth the same.
  EXPECT_NEAR(scratch.value, strict.entry(position, kFullHouse).value, 1e-9);
  EXPECT_NEAR(game.cost(position, scratch), game.value(position) - scratch.value, 1e-12);
  // Entering the 25 leads to the same card as the scratch, so the scratch costs at least 25.
  EXPECT_GT(game.cost(position, scratch), 0.0);
}

// Each thread keeps the last turn it worked: the answers must still be each
// advisor's own, however the queries of advisors and threads interleave.
TEST(Advice, EachAdvisorAnswersForItselfOnAnyThread) {
  const Filled filled = openOnly({kThrees, kSixes, kChance});
  rules::Parameters noBonus;
  noBonus.bonusPoints = 0;
  const Advisor advisors[] = {advisorFrom(filled), advisorFrom(filled, noBonus)};
  // Puts the answers in one fixed order, so that two runs can be compared as whole vectors.
  const auto answers = [&](const Advisor& advisor, int upperSum) {
    std::vector<double> values;
    for (const int rolls : {1, 2, 3}) {
      const Position position{filled, upperSum, rolls, {3, 3, 3, 6, 2}};
      values.push_back(advisor.value(position));
      for (const auto& option : advisor.options(position)) values.push_back(option.value);
      values.push_back(advisor.entry(position, kThrees).value);
    }
    return values;
  };
  // Worked alone, each on a thread of its own that has worked nothing before.
  std::vector<double> alone[2][2];
  for (std::size_t a = 0; a < 2; ++a) {
    // The sums are 40 and 44. Each pair gets a new thread, joined before the next starts, so no
    // remembered turn can colour the reference answers.
    for (std::size_t sum = 0; sum < 2; ++sum)
      std::thread([&] { alone[a][sum] = answers(advisors[a], 40 + 4 * static_cast<int>(sum)); }).join();
  }
  // With an upper sum of 44 the three threes reach 53, above the 52 needed, so the missing 35
  // points must show.
  EXPECT_NE(alone[0][1], alone[1][1]) << "the bonus counts for one advisor only";

  const auto interleaved = [&] {
    for (int round = 0; round < 20; ++round) {
      for (std::size_t sum = 0; sum < 2; ++sum) {
        // The two advisors are asked about the same positions in turn, so a remembered turn
        // matched by position alone would return the other advisor's values.
        for (std::size_t a = 0; a < 2; ++a) {
          // Compared exactly, without a tolerance: a remembered answer and a fresh one must be the
          // same number.
          EXPECT_EQ(answers(advisors[a], 40 + 4 * static_cast<int>(sum)), alone[a][sum]);
        }
      }
    }
  };
  std::thread other(interleaved);
  interleaved();
  other.join();
}

// The advisor's own passes against plain averages over ordered dice, mid-game.
class MidGame : public testing::Test {
 protected:
  // Seven rows are filled and six are open. The filled upper rows are Aces, Dueces and Fours,
  // which can make the upper sum of 14 used below, for example as 2 + 4 + 8.
  static constexpr Filled kFilled = (1u << kAces) | (1u << kFours) | (1u << kThreeKind) | (1u << kFullHouse) |
                                    (1u << kLarge) | (1u << kChance) | (1u << kDueces);
  static const Advisor& advisor() {
    // Solved on first use and then shared by the tests of this fixture, as they ask about the same
    // card.
    static const Advisor solved = advisorFrom(kFilled);
    return solved;
  }
  static Position at(int rolls, rules::Dice dice = {}) { return {kFilled, 14, rolls, dice}; }

  // The mean over every way the unheld dice can fall of the value after the next roll.
  static double meanOverRerolls(const Position& position, const Held& held) {
    double total = 0;
    int outcomes = 0;
    // The 7776 codes are the 6^5 falls of five dice, read as base-6 digits, one digit per die.
    for (int code = 0; code < 7776; ++code) {
      auto dice = position.dice;
      int digits = code;
      bool repeat = false;
      for (std::size_t die = 0; die < kDice; ++die, digits /= 6) {
        if (!held[die]) dice[die] = digits % 6 + 1;
        // A held die ignores its digit, so the same fall would come up six times for each one.
        // Keeping the codes where held dice have digit 0 counts each fall once: with three held,
        // 36 remain. Code 0 always passes, so the division below is defined.
        repeat = repeat || (held[die] && digits % 6 != 0);
      }
      if (repeat) continue;
      total += advisor().value({position.filled, position.upperSum, position.rolls + 1, dice});
      ++outcomes;
    }
    return total / outcomes;
  }
};

TEST_F(MidGame, TurnStartIsTheMeanOfTheFirstRoll) {
  EXPECT_NEAR(advisor().value(at(0)), meanOverRerolls(at(0), Held{}), 1e-9);
}

TEST_F(MidGame, HoldIsTheMeanOfTheNextRoll) {
  for (const int rolls : {1, 2}) {
    for (const auto& held : {Held{}, heldAt({1}), heldAt({2, 3}), heldAt({1, 2, 3, 5}), heldAt({1, 2, 3, 4, 5})}) {
      const auto position = at(rolls, {2, 5, 5, 3, 6});
      EXPECT_NEAR(advisor().hold(position, held).value, meanOverRerolls(position, held), 1e-9);
    }
  }
}

TEST_F(MidGame, OptionsAreEveryDistinctChoiceBestFirst) {
  // For 2 5 5 3 6 the 2, 3 and 6 are each kept or not and the fives are kept 0, 1 or 2 times: 2 *
  // 2 * 2 * 3 = 24. Five fours give 0 to 5 kept, so 6. After the third roll nothing can be held.
  const struct {
    int rolls;
    rules::Dice dice;
    std::size_t holds;  // distinct kept sets of faces
  } cases[] = {{1, {2, 5, 5, 3, 6}, 24}, {2, {4, 4, 4, 4, 4}, 6}, {3, {1, 2, 3, 4, 6}, 0}};
  for (const auto& c : cases) {
    const auto position = at(c.rolls, c.dice);
    const auto options = advisor().options(position);
    std::set<Row> rows;
    std::size_t holds = 0;
    for (const auto& option : options) {
      if (option.kind == Option::Kind::kHold) {
        ++holds;
        EXPECT_NEAR(option.value, advisor().hold(position, option.held).value, 1e-12);
      } else {
        EXPECT_FALSE(isFilled(kFilled, option.row));
        // The insertion fails on a row already seen, so each open row may be offered once.
        EXPECT_TRUE(rows.insert(option.row).second);
        EXPECT_EQ(option.points, rules::points(option.row, rules::countFaces(c.dice)));
      }
    }
    EXPECT_EQ(rows.size(), 6u);
    EXPECT_EQ(holds, c.holds);
    for (std::size_t i = 1; i < options.size(); ++i) EXPECT_GE(options[i - 1].value, options[i].value);
    EXPECT_NEAR(options.front().value, advisor().value(position), 1e-12);
    EXPECT_NEAR(advisor().cost(position, options.front()), 0.0, 1e-12);
    // The best alone is the first of the list, of equals too.
    const Option best = advisor().best(position);
    EXPECT_EQ(best.kind, options.front().kind);
    EXPECT_EQ(best.row, options.front().row);
    EXPECT_EQ(best.held, options.front().held);
    // Equal to the last bit, unlike the checks above: both calls must settle on the same option,
    // not merely one worth as much.
    EXPECT_EQ(best.value, options.front().value);
  }
  // Before the first roll there are no dice to hold or enter: the list is empty, while asking for
  // the best option throws.
  EXPECT_TRUE(advisor().options(at(0)).empty());
  EXPECT_THROW(advisor().best(at(0)), std::invalid_argument);
}

TEST(Advice, ImpossiblePositionsAreNamed) {
  const auto advisor = advisorFrom(openOnly({kDueces, kChance}));
  const Filled filled = openOnly({kDueces, kChance});
  const struct {
    Position position;
    const char* problem;
  } cases[] = {
      {{kAllFilled, 0, 1, {1, 1, 1, 1, 1}}, "no row is open"},
      {{filled, 0, 4, {1, 1, 1, 1, 1}}, "rolls taken"},
      {{filled, 0, 1, {1, 7, 1, 1, 1}}, "die shows 7"},
      {{filled, 0, 1, {0, 1, 1, 1, 1}}, "die shows 0"},
      {{filled, 106, 0, {}}, "cannot add up to 106"},
      {{openOnly({kAces}), 1, 0, {}}, "cannot add up to 1"},  // the five filled upper rows make no 1
  };
  for (const auto& c : cases) {
    const auto problem = advisor.problem(c.position);
    // Has to stop the test when nothing is reported, because the text is dereferenced next.
    ASSERT_TRUE(problem.has_value()) << c.problem;
    EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
    EXPECT_THROW(advisor.options(c.position), std::invalid_argument);
  }
  // Dice of zero are accepted here since no roll has been taken; after a roll the same face is
  // refused.
  EXPECT_FALSE(advisor.problem({filled, 0, 0, {}}).has_value());
  // The six upper rows hold at most 5 * (1 + 2 + 3 + 4 + 5 + 6) = 105. With Dueces open its 10
  // drop out, so 95 is the highest sum possible and must pass.
  EXPECT_FALSE(advisor.problem({filled, 105 - 10, 3, {1, 1, 1, 1, 1}}).has_value());
}

}  // namespace
}  // namespace korvex::advisor
