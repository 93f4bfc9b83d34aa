#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "advisor/advisor.h"
#include "scoring/rules.h"

// A computer player: it sees its own position after each roll and takes one of
// the advisor's options. The perfect level takes the best; the others err as
// people do, by one model over the options' values.
//
// The model is a softmax over expected values: an option worth d points less
// than the best is taken with a weight of exp(-d / T), T being the level's
// temperature in points. Near-equal choices are mixed up often and costly ones
// rarely, as people who misjudge values by a few points do, where a fixed chance
// of a worse choice would make a blunder as likely as a slip; one number per
// level sets its strength, and the perfect level is its limit T -> 0.
namespace korvex::advisor {

// A computer player's own dice and choices, seeded per game.
using Random = std::mt19937_64;

enum class Level { kBeginner, kCasual, kGood, kPerfect };

struct LevelInfo {
  Level level;
  std::string_view id;    // as the command line and settings name it
  std::string_view name;  // as the window shows it, before translation
  double temperature;     // in points; 0 for the perfect level
  // Where the mean total of a thousand games or more lies under the game's rules.
  double meanFrom;
  double meanTo;
};

inline constexpr std::array<LevelInfo, 4> kLevels{{
    {Level::kBeginner, "beginner", KORVEX_TRANSLATABLE("Level", "Beginner"), 3.3, 175.0, 187.0},
    {Level::kCasual, "casual", KORVEX_TRANSLATABLE("Level", "Casual"), 2.2, 199.0, 211.0},
    {Level::kGood, "good", KORVEX_TRANSLATABLE("Level", "Good"), 1.15, 226.0, 238.0},
    {Level::kPerfect, "perfect", KORVEX_TRANSLATABLE("Level", "Perfect"), 0.0, 253.0, 265.0},
}};

const LevelInfo& levelInfo(Level level);
std::optional<Level> levelNamed(std::string_view id);

// A face from 1 to 6; the same for a seed on every standard library.
int rollDie(Random& random);

// A computer player's card as its game goes on.
struct ComputerCard {
  rules::Card points{};  // each row's points, 0 while open
  Filled filled = kNoneFilled;
  int upperSum = 0;
};

// One turn as a computer player took it.
struct ComputerTurn {
  std::vector<rules::Dice> rolls;  // each roll's faces, by die position
  std::vector<Held> holds;         // the dice kept before each roll after the first
  Row row = kChance;
  int points = 0;  // what the row took, 0 for a scratch
};

class ComputerPlayer {
 public:
  ComputerPlayer(const Advisor& advisor, Level level) : advisor_(advisor), level_(levelInfo(level)) {}

  const Advisor& advisor() const { return advisor_; }
  const LevelInfo& level() const { return level_; }

  // The model's chance of taking each of the options, given best first.
  std::vector<double> chances(const std::vector<Option>& options) const;
  // The choice at a position after a roll; a lower level draws it from `random`.
  // Throws std::invalid_argument before the first roll, as the advisor does for a
  // position that cannot arise.
  Option choose(const Position& position, Random& random) const;
  // Rolls with `random` and chooses until a row of `card` is filled.
  ComputerTurn takeTurn(ComputerCard& card, Random& random) const;

 private:
  const Advisor& advisor_;
  const LevelInfo& level_;
};

}  // namespace korvex::advisor
