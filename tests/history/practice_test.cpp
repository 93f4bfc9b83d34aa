// When a position of the player's games comes back for practice, and when it
// is learnt.
#include "history/practice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace korvex::history {

void PrintTo(const PracticeProgress& p, std::ostream* out) {
  *out << "{streak " << p.streak << ", due at answer " << p.due << (p.learnt ? ", learnt}" : "}");
}

namespace {

constexpr double kBest = 0.0;
constexpr double kWrong = 4.5;

// One position answered again and again, two other answers between each:
// what its streak, next due answer and state are after the last.
TEST(Practice, TheStreakSetsWhenAPositionComesBackAndWhenItIsLearnt) {
  const struct {
    std::vector<double> costs;
    PracticeProgress after;  // answered at 1, 4, 7, ...
  } cases[] = {
      {{kBest}, {1, 1 + kFirstGap, false}},
      {{kWrong}, {0, 1 + kWrongGap, false}},
      {{kBest, kBest}, {2, 4 + kSecondGap, false}},
      {{kBest, kBest, kBest}, {3, 7 + kSecondGap, true}},
      {{kBest, kBest, kWrong}, {0, 7 + kWrongGap, false}},
      {{kWrong, kBest, kBest, kBest}, {3, 10 + kSecondGap, true}},
      {{kBest, kWrong, kBest, kBest}, {2, 10 + kSecondGap, false}},
      // Another choice worth as much as the best is as good; a hundredth less is not.
      {{kSameAsBest / 2, 1e-9, 0.0}, {3, 7 + kSecondGap, true}},
      {{kBest, 0.01}, {0, 4 + kWrongGap, false}},
  };
  for (const auto& c : cases) {
    PracticeProgress p;
    int answered = 1;
    for (const double cost : c.costs) {
      p = afterAnswer(p, cost, answered);
      answered += 3;
    }
    EXPECT_EQ(p, c.after) << "after " << c.costs.size() << " answers, the last costing " << c.costs.back();
  }
}

// The gaps by their numbers: a wrong answer brings the position back after
// 2 answers, the first best one after 4, every later one after 8.
TEST(Practice, TheGapsAreTwoFourAndEightAnswers) {
  const struct {
    PracticeProgress before;
    double cost;
    int answered;
    PracticeProgress after;
  } cases[] = {
      {{}, kWrong, 1, {0, 3, false}},
      {{}, kBest, 1, {1, 5, false}},
      {{1, 5, false}, kBest, 5, {2, 13, false}},
      {{2, 13, false}, kWrong, 13, {0, 15, false}},
      {{0, 15, false}, kBest, 15, {1, 19, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(afterAnswer(c.before, c.cost, c.answered), c.after);
}

// Five new positions, the first answered wrongly once and every answer else
// the best: the wrong one is back after two answers, each comes back after
// four and then eight, and all are learnt after their third best answer.
TEST(Practice, AWrongAnswerComesBackSoonerAndEveryPositionIsLearnt) {
  std::vector<PracticeProgress> positions(5);
  std::string order;
  bool wrongOnce = true;
  for (int answered = 0; answered < 100; ++answered) {
    const std::optional<std::size_t> next = nextToPractise(positions, answered);
    if (!next) break;
    order += static_cast<char>('A' + *next);
    const bool wrong = *next == 0 && wrongOnce;
    wrongOnce = wrongOnce && !wrong;
    positions[*next] = afterAnswer(positions[*next], wrong ? kWrong : kBest, answered + 1);
  }
  EXPECT_EQ(order, "ABCADEBCADEBCADE");
  for (const PracticeProgress& p : positions) EXPECT_TRUE(p.learnt);
  EXPECT_FALSE(nextToPractise({}, 0));
}

}  // namespace
}  // namespace korvex::history
