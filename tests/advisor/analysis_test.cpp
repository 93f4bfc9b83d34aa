// A game analysed against best play: every choice's cost and grade, every
// roll's luck, and the identity that ties them to the final total.
#include "advisor/analysis.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "advisor/solver.h"

namespace korvex::advisor {
namespace {

const Advisor& wholeGame() {
  static const Advisor advisor(*solveTable(rules::kGameRules, {}));
  return advisor;
}

using Strategy = std::function<Option(const std::vector<Option>&, std::mt19937&)>;

// Plays a whole game by the rules with `choose` picking among the options
// the advisor lists, and records it as the history would.
GameRecord play(const Advisor& advisor, const Strategy& choose, std::mt19937& random) {
  std::uniform_int_distribution<int> face(1, 6);
  GameRecord game;
  Position at;
  rules::Card card{};
  for (int turn = 0; turn < kRows; ++turn) {
    Turn t;
    at.rolls = 0;
    Held held{};
    for (;;) {
      for (std::size_t die = 0; die < 5; ++die) {
        if (!held[die]) at.dice[die] = face(random);
      }
      ++at.rolls;
      t.rolls.push_back(at.dice);
      const Option option = choose(advisor.options(at), random);
      if (option.kind == Option::Kind::kEnter) {
        t.entry = option.row;
        t.points = option.points;
        t.scratch = option.points == 0;
        break;
      }
      held = option.held;
      t.holds.push_back(held);
    }
    card[*t.entry] = t.points;
    at.filled |= rowBit(*t.entry);
    if (rules::isUpper(*t.entry)) at.upperSum += t.points;
    game.turns.push_back(t);
  }
  game.finished = true;
  game.total = rules::grandTotal(card);
  game.bonus = rules::bonus(rules::upperSum(card));
  return game;
}

// The grades begin at exactly 1, 4 and 10 points given away.
TEST(AnalysisGrades, BeginAtOneFourAndTenPoints) {
  const struct {
    double cost;
    Grade grade;
  } cases[] = {
      {0.0, Grade::kNone},    {0.999, Grade::kNone},    {1.0, Grade::kInaccuracy}, {3.999, Grade::kInaccuracy},
      {4.0, Grade::kMistake}, {9.999, Grade::kMistake}, {10.0, Grade::kBlunder},   {35.0, Grade::kBlunder},
  };
  for (const auto& c : cases) EXPECT_EQ(gradeOf(c.cost), c.grade) << c.cost;
}

TEST(WholeTableAnalysis, TotalIsExpectedLessPointsGivenAwayPlusLuck) {
  const Advisor& advisor = wholeGame();
  const struct {
    const char* name;
    Strategy choose;
  } strategies[] = {{"best", [](const std::vector<Option>& o, std::mt19937&) { return o.front(); }},
                    {"worst", [](const std::vector<Option>& o, std::mt19937&) { return o.back(); }},
                    {"any", [](const std::vector<Option>& o, std::mt19937& r) {
                       return o[std::uniform_int_distribution<std::size_t>(0, o.size() - 1)(r)];
                     }}};
  std::mt19937 random(2026);
  for (const auto& s : strategies) {
    SCOPED_TRACE(s.name);
    for (int n = 0; n < 60; ++n) {
      const GameRecord game = play(advisor, s.choose, random);
      const GameAnalysis a = analyse(advisor, game);
      EXPECT_EQ(a.total, game.total);
      EXPECT_NEAR(a.total, a.expected - a.lost + a.luck, 1e-6);
      EXPECT_NEAR(a.steps.back().expected, game.total, 1e-6);
      if (std::string(s.name) == "best") {
        EXPECT_NEAR(a.lost, 0.0, 1e-9);
      } else if (std::string(s.name) == "worst") {
        EXPECT_GT(a.lost, 0.0);
      }
    }
  }
}

// Every figure of one turn worked out here another way: a hold's value and
// a roll's average as the mean of the advisor's values over every outcome.
TEST(WholeTableAnalysis, LuckCostAndGradeOfAHandWorkedTurn) {
  const Advisor& advisor = wholeGame();
  const auto meanOver = [&](Position at, const Held& held) {
    double sum = 0;
    int outcomes = 0;
    std::function<void(std::size_t)> roll = [&](std::size_t die) {
      if (die == 5) {
        sum += advisor.value(at);
        ++outcomes;
      } else if (held[die]) {
        roll(die + 1);
      } else {
        for (int f = 1; f <= 6; ++f) {
          at.dice[die] = f;
          roll(die + 1);
        }
      }
    };
    roll(0);
    return sum / outcomes;
  };

  // Roll 6 6 6 2 1 and keep the sixes; roll 6 6 6 6 3 and keep all five;
  // enter the 27 in Chance.
  GameRecord game;
  Turn t;
  t.rolls = {{6, 6, 6, 2, 1}, {6, 6, 6, 6, 3}, {6, 6, 6, 6, 3}};
  t.holds = {{true, true, true, false, false}, {true, true, true, true, true}};
  t.entry = kChance;
  t.points = 27;
  game.turns.push_back(t);
  const GameAnalysis a = analyse(advisor, game);

  const Position p1{kNoneFilled, 0, 1, t.rolls[0]};
  const Position p2{kNoneFilled, 0, 2, t.rolls[1]};
  const Position p3{kNoneFilled, 0, 3, t.rolls[2]};
  const double kept1 = meanOver(p2, t.holds[0]);
  const double kept2 = advisor.value(p3);  // all five kept: one outcome
  const double entered = 27 + advisor.table().at(rowBit(kChance), 0);
  const double expectedLuck[3] = {advisor.value(p1) - meanOver(p1, Held{}), advisor.value(p2) - kept1, 0.0};
  const double expectedCost[3] = {advisor.value(p1) - kept1, advisor.value(p2) - kept2, advisor.value(p3) - entered};

  EXPECT_NEAR(a.expected, meanOver(p1, Held{}), 1e-9);
  ASSERT_EQ(a.rolls.size(), 3u);
  ASSERT_EQ(a.choices.size(), 3u);
  for (std::size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(a.rolls[n].luck, expectedLuck[n], 1e-9);
    EXPECT_NEAR(a.choices[n].cost, std::max(0.0, expectedCost[n]), 1e-9);
    const double c = a.choices[n].cost;
    const Grade grade = c >= 10  ? Grade::kBlunder
                        : c >= 4 ? Grade::kMistake
                        : c >= 1 ? Grade::kInaccuracy
                                 : Grade::kNone;
    EXPECT_EQ(a.choices[n].grade, grade);
  }
  // Chance spent on four sixes: a choice that gives points away.
  EXPECT_GT(a.choices[2].cost, kInaccuracyFrom);
  // An unfinished game ends at the expected final score of its last step.
  EXPECT_NEAR(a.steps.back().expected, a.expected - a.lost + a.luck, 1e-9);
  EXPECT_EQ(a.steps.size(), 1u + 3u + 3u);
}

TEST(WholeTableAnalysis, RefusesARecordThatCannotBeAGame) {
  const Advisor& advisor = wholeGame();
  const struct {
    const char* what;
    Turn turn;
  } cases[] = {
      {"a held die changed",
       {.rolls = {{1, 2, 3, 4, 5}, {2, 2, 3, 4, 5}}, .holds = {{true, false, false, false, false}}}},
      {"points that the dice do not score", {.rolls = {{1, 2, 3, 4, 5}}, .entry = kLarge, .points = 30}},
  };
  for (const auto& c : cases) {
    GameRecord game;
    game.turns.push_back(c.turn);
    EXPECT_THROW(analyse(advisor, game), std::invalid_argument) << c.what;
  }
}

}  // namespace
}  // namespace korvex::advisor
