/*
 * Replays a recorded game through the advisor and splits each movement of the expected final score
 * into the cost of a choice or the luck of a roll. analyse refuses an unplayable record before a
 * Walk sees it, then feeds the turns in order, because the Walk carries the filled rows, upper sum
 * and card from one turn to the next.
 */
#include "advisor/analysis.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/playable.h"

namespace korvex::advisor {

// Limits are inclusive and tested from the highest down: 4.0 is a mistake, 3.9 an inaccuracy.
Grade gradeOf(double cost) {
  if (cost >= kBlunderFrom) return Grade::kBlunder;
  if (cost >= kMistakeFrom) return Grade::kMistake;
  if (cost >= kInaccuracyFrom) return Grade::kInaccuracy;
  return Grade::kNone;
}

std::string_view gradeName(Grade grade) {
  switch (grade) {
    case Grade::kInaccuracy:
      return "inaccuracy";
    case Grade::kMistake:
      return "mistake";
    case Grade::kBlunder:
      return "blunder";
    case Grade::kNone:
      break;
  }
  return {};
}

namespace {

// Follows the game and keeps the expected final score: the points on the
// card, bonus paid included, plus the value of what is still to come.
class Walk {
 public:
  Walk(const Advisor& advisor, GameAnalysis& out) : advisor_(advisor), out_(out) {
    out_.expected = advisor_.table().at(kNoneFilled, 0);
    out_.steps.push_back({Step::Kind::kStart, 0, out_.expected});
  }

  void turn(int number, const Turn& t) {
    Position at{filled_, upper_, 0, {}};
    Option best = advisor_.rollAll(at);
    // Luck is measured from the choice actually made, so an error is not counted again as bad
    // luck. If rolling all is worth 200, the roll's best 206, the hold taken 203 and the next best
    // 201, the lucks are 6 and -2 and the cost is 3.
    double value = best.value;  // of the position, under the choice made
    for (std::size_t r = 0; r < t.rolls.size(); ++r) {
      // The hold is priced while `at` still shows the roll it was made on, so this comes before
      // the update below.
      if (r > 0) value = choose(number, at, advisor_.hold(at, t.holds[r - 1]), best);
      at.rolls = static_cast<int>(r) + 1;
      at.dice = t.rolls[r];
      best = advisor_.best(at);
      const double after = best.value;
      out_.rolls.push_back({number, at.rolls, at.dice, after - value});
      out_.luck += after - value;
      out_.steps.push_back({Step::Kind::kRoll, out_.rolls.size() - 1, banked() + after});
    }
    if (!t.entry) return;
    const Row row = *t.entry;
    // Priced before the card changes, since choose adds banked(), which must not yet include this
    // row.
    choose(number, at, advisor_.entry(at, row, isScratch(at, row, t.points, advisor_.rules())), best);
    filled_ |= rowBit(row);
    card_[row] = t.points;
    if (rules::isUpper(row)) upper_ += t.points;
  }

  int total() const { return rules::grandTotal(card_, advisor_.rules()); }

 private:
  double banked() const { return total(); }

  // Records the choice against the position's best and returns the value it leaves.
  double choose(int number, const Position& at, const Option& chosen, const Option& best) {
    const double cost = std::max(0.0, best.value - chosen.value);
    out_.choices.push_back({number, at.rolls, at, chosen, best, cost, gradeOf(cost)});
    out_.lost += cost;
    out_.steps.push_back({Step::Kind::kChoice, out_.choices.size() - 1, banked() + chosen.value});
    return chosen.value;
  }

  const Advisor& advisor_;
  GameAnalysis& out_;
  Filled filled_ = kNoneFilled;
  int upper_ = 0;
  rules::Card card_{};
};

}  // namespace

GameAnalysis analyse(const Advisor& advisor, const GameRecord& game) {
  if (const auto why = whyNotPlayable(game)) throw std::invalid_argument(*why);
  GameAnalysis analysis;
  Walk walk(advisor, analysis);
  for (std::size_t n = 0; n < game.turns.size(); ++n) walk.turn(static_cast<int>(n) + 1, game.turns[n]);
  analysis.total = walk.total();
  return analysis;
}

// With total 250, expected 245.44, lost 10.26 and one place, e is 2454, l is 103 and luck 2500 -
// 2454 + 103 = 149.
ShownIdentity shownIdentity(int total, double expected, double lost, int places) {
  const double unit = std::pow(10.0, places);
  const long long e = std::llround(expected * unit);
  const long long l = std::llround(lost * unit);
  return {.expected = e, .lost = l, .luck = std::llround(total * unit) - e + l};
}

}  // namespace korvex::advisor
