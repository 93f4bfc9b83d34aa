#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "advisor/advisor.h"
#include "game/gameview.h"

// Follows a game from what the window shows after each command, and prices
// each choice the player makes against the best one.
namespace korvex::advisor {

struct Decision {
  int turn = 0;   // 1 .. 13
  Position from;  // where the choice was made
  Option chosen;
  Option best;
  double cost = 0.0;  // what the choice gave away in expected points, 0 for the best
};

// A turn that gave points away, with each of its choices that did.
struct CostlyTurn {
  int turn = 0;
  double cost = 0.0;              // what the turn's choices gave away together
  std::vector<Decision> choices;  // in the order made
};

struct Review {
  int total = 0;                           // the game's final total
  double expected = 0.0;                   // what best play expects from an empty card
  double lost = 0.0;                       // the points given away in the decisions followed
  double luck = 0.0;                       // the rest: total - expected + lost
  int decisions = 0;                       // how many decisions were followed
  std::vector<CostlyTurn> costliestTurns;  // the two that cost most, costliest first
};

class Follower {
 public:
  explicit Follower(const Advisor& advisor) : advisor_(advisor) {}

  // The game as the window shows it now. Returns the choice made since the
  // last view, when the two views are one hold or one entry apart.
  std::optional<Decision> observe(const GameView& view);

  // The position a view shows, for the advisor's queries; nothing once the
  // card is full.
  std::optional<Position> position(const GameView& view) const;

  Review review(int total) const;

 private:
  std::optional<Decision> decisionBetween(const GameView& before, const GameView& after) const;

  const Advisor& advisor_;
  std::optional<GameView> last_;
  std::vector<Decision> decisions_;
};

}  // namespace korvex::advisor
