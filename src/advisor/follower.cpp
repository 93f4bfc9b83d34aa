/*
 * Finds the player's choices by comparing each view of a game with the one before, and prices them
 * against the advisor's best. observe keeps the last view and the list of decisions,
 * decisionBetween works out a single choice from two views, and review groups the list by turn and
 * totals it. Views must arrive in game order.
 */
#include "advisor/follower.h"

#include <algorithm>
#include <bit>
#include <map>

namespace korvex::advisor {

namespace {

Filled filledOf(const GameView& view) {
  Filled filled = kNoneFilled;
  for (int row = 0; row < kRows; ++row) {
    if (view.filled[static_cast<std::size_t>(row)]) filled |= rowBit(static_cast<Row>(row));
  }
  return filled;
}

// Each finished turn fills one row, so four filled rows mean turn 5. This holds for the view
// before an entry, not the one after.
int turnOf(const GameView& view) {
  return 1 + static_cast<int>(std::count(view.filled.begin(), view.filled.end(), true));
}

}  // namespace

std::optional<Position> Follower::position(const GameView& view) const {
  const Position position{filledOf(view),
                          view.upperSum,
                          view.rolls,
                          {view.dice[0], view.dice[1], view.dice[2], view.dice[3], view.dice[4]}};
  if (advisor_.problem(position)) return std::nullopt;
  return position;
}

std::optional<Decision> Follower::decisionBetween(const GameView& before, const GameView& after) const {
  const auto from = position(before);
  if (!from) return std::nullopt;
  const Filled gained = filledOf(after) & ~from->filled;
  std::optional<Option> chosen;
  if (std::popcount(gained) == 1) {
    // Reads the row back from the bit's place, which relies on rowBit using the row's number as
    // its bit. Two or more new rows match neither branch and give no decision.
    const auto row = static_cast<Row>(std::countr_zero(gained));
    const int points = after.card[static_cast<std::size_t>(row)];
    chosen = advisor_.entry(*from, row, isScratch(*from, row, points, advisor_.rules()));
  } else if (gained == 0 && after.rolls == before.rolls + 1 && before.rolls > 0 && before.rolls < 3) {
    chosen = advisor_.hold(*from, after.held);
  }
  if (!chosen) return std::nullopt;
  Decision decision;
  decision.turn = turnOf(before);
  decision.from = *from;
  decision.chosen = *chosen;
  // front() is the best because options come sorted best first.
  decision.best = from->rolls == 0 ? advisor_.rollAll(*from) : advisor_.options(*from).front();
  decision.cost = std::max(0.0, decision.best.value - chosen->value);
  return decision;
}

std::optional<Decision> Follower::observe(const GameView& view) {
  // A card that lost entries belongs to a new game.
  if (last_ && (filledOf(view) & filledOf(*last_)) != filledOf(*last_)) decisions_.clear();
  std::optional<Decision> decision = last_ ? decisionBetween(*last_, view) : std::nullopt;
  if (decision) decisions_.push_back(*decision);
  // Stored even when no choice was recognised, so one unclear step does not spoil the comparison
  // after it.
  last_ = view;
  return decision;
}

Review Follower::review(int total) const {
  Review review;
  review.total = total;
  review.expected = advisor_.table().at(kNoneFilled, 0);
  std::map<int, CostlyTurn> byTurn;
  for (const Decision& d : decisions_) {
    review.lost += d.cost;
    CostlyTurn& turn = byTurn[d.turn];
    turn.turn = d.turn;
    turn.cost += d.cost;
    if (d.cost > 0.0) turn.choices.push_back(d);
  }
  // Luck is the remainder, not a sum over rolls: total 240, expected 245 and lost 12 leave 7. The
  // cost of a choice that was not followed therefore lowers it.
  review.luck = total - review.expected + review.lost;
  review.decisions = static_cast<int>(decisions_.size());
  std::vector<CostlyTurn> turns;
  turns.reserve(byTurn.size());
  for (const auto& [number, turn] : byTurn) turns.push_back(turn);
  // The map gives turns in order and the sort is stable, so of two equally costly turns the
  // earlier comes first.
  std::stable_sort(turns.begin(), turns.end(), [](const auto& a, const auto& b) { return a.cost > b.cost; });
  for (const CostlyTurn& turn : turns) {
    // Turns without a cost are left out, so the list can hold one turn or none.
    if (turn.cost > 0.0 && review.costliestTurns.size() < 2) review.costliestTurns.push_back(turn);
  }
  return review;
}

}  // namespace korvex::advisor
