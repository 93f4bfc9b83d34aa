#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "advisor/advisor.h"
#include "game/gamerecord.h"

// A played game held against best play: what every choice gave away, and
// what every roll brought against the average roll. The expected final score
// moves only by these two, so for a finished game
//   total = expected from the empty card - points given away + luck.
namespace korvex::advisor {

// How much a choice gave away, in expected points. A point is about what a
// player loses by keeping the wrong one of two near-equal pairs; four are a
// row spoiled for little gain; ten are a pattern or the bonus thrown away.
enum class Grade { kNone, kInaccuracy, kMistake, kBlunder };
inline constexpr double kInaccuracyFrom = 1.0;
inline constexpr double kMistakeFrom = 4.0;
inline constexpr double kBlunderFrom = 10.0;

Grade gradeOf(double cost);
// "inaccuracy", "mistake", "blunder", or empty for none.
std::string_view gradeName(Grade grade);

struct Choice {
  int turn = 0;  // 1 .. 13
  int roll = 0;  // the rolls taken before the choice, 0 .. 3
  Position from;
  Option chosen;
  Option best;
  double cost = 0.0;
  Grade grade = Grade::kNone;
};

struct Roll {
  int turn = 0;
  int roll = 0;  // 1 .. 3
  rules::Dice dice{};
  double luck = 0.0;  // the value after the roll less the average over its outcomes
};

// The expected final score at a step of the game: after a roll or a choice.
struct Step {
  enum class Kind { kStart, kRoll, kChoice };
  Kind kind = Kind::kStart;
  std::size_t index = 0;  // into rolls or choices
  double expected = 0.0;
};

struct GameAnalysis {
  double expected = 0.0;  // from the empty card under the record's rules
  int total = 0;
  double lost = 0.0;  // the costs of every choice
  double luck = 0.0;  // the luck of every roll
  std::vector<Choice> choices;
  std::vector<Roll> rolls;
  std::vector<Step> steps;  // from the empty card to the last step played
};

// Throws std::invalid_argument when the record cannot be a game under the
// advisor's rules (dice held that changed, an entry that scores otherwise).
GameAnalysis analyse(const Advisor& advisor, const GameRecord& game);

// The identity's figures rounded to `places` decimals, counted in units of
// the last place. The luck is what the rounded others leave of the total,
// never more than a unit from its own rounding, so that a line showing them
// adds up as shown.
struct ShownIdentity {
  long long expected = 0;
  long long lost = 0;
  long long luck = 0;
};
ShownIdentity shownIdentity(int total, double expected, double lost, int places);

}  // namespace korvex::advisor
