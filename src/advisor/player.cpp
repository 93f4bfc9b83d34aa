/*
 * Turns the advisor's options into a computer player's moves. takeTurn rolls the dice not held,
 * passes the position to choose, and repeats until the choice fills a row, then writes that row
 * into the caller's card. choose draws from the weights that chances works out, or takes the first
 * option at temperature zero. Dice and choices share one Random, so changing the order or number
 * of draws changes the game a seed gives.
 */
#include "advisor/player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvex::advisor {

// The enum's value is the index, so kLevels must keep the order in which Level declares its names.
const LevelInfo& levelInfo(Level level) { return kLevels[static_cast<std::size_t>(level)]; }

std::optional<Level> levelNamed(std::string_view id) {
  for (const auto& info : kLevels) {
    if (info.id == id) return info.level;
  }
  return std::nullopt;
}

// The engine's output is fixed by the standard, the library's distributions
// are not; the bias of the remainder is below 1e-18.
int rollDie(Random& random) { return static_cast<int>(random() % kFaces) + 1; }

namespace {

// A fraction in [0, 1) from the top 53 bits.
double fraction(Random& random) { return static_cast<double>(random() >> 11) * 0x1.0p-53; }

}  // namespace

std::vector<double> ComputerPlayer::chances(const std::vector<Option>& options) const {
  std::vector<double> chances(options.size(), 0.0);
  if (options.empty()) return chances;
  if (level_.temperature <= 0.0) {
    chances.front() = 1.0;
    return chances;
  }
  double sum = 0.0;
  for (std::size_t i = 0; i < options.size(); ++i) {
    // Measured from the best option, listed first, no exponent is above zero and exp cannot
    // overflow. At temperature 2.2, an option 2.2 points worse weighs about 0.37 against 1.
    chances[i] = std::exp((options[i].value - options.front().value) / level_.temperature);
    sum += chances[i];
  }
  for (double& chance : chances) chance /= sum;
  return chances;
}

Option ComputerPlayer::choose(const Position& position, Random& random) const {
  if (position.rolls == 0) throw std::invalid_argument("a computer player chooses after a roll");
  const auto options = advisor_.options(position);
  // Returns before drawing, so here the random numbers go to dice alone.
  if (level_.temperature <= 0.0) return options.front();
  const auto chances = this->chances(options);
  // Chances are taken off the draw in turn: with 0.7 and 0.3, a draw of 0.8 leaves 0.1, then falls
  // below zero at the second option.
  double left = fraction(random);
  for (std::size_t i = 0; i < options.size(); ++i) {
    left -= chances[i];
    if (left < 0.0) return options[i];
  }
  // Rounding may leave a sliver past the last chance.
  return options.back();
}

ComputerTurn ComputerPlayer::takeTurn(ComputerCard& card, Random& random) const {
  ComputerTurn taken;
  Position at{.filled = card.filled, .upperSum = card.upperSum};
  Held held{};
  while (true) {
    for (std::size_t die = 0; die < kDice; ++die) {
      if (!held[die]) at.dice[die] = rollDie(random);
    }
    ++at.rolls;
    taken.rolls.push_back(at.dice);
    const Option chosen = choose(at, random);
    if (chosen.kind == Option::Kind::kHold) {
      held = chosen.held;
      taken.holds.push_back(held);
      continue;
    }
    taken.row = chosen.row;
    taken.points = chosen.points;
    card.points[static_cast<std::size_t>(chosen.row)] = chosen.points;
    card.filled |= rowBit(chosen.row);
    if (rules::isUpper(chosen.row)) card.upperSum += chosen.points;
    return taken;
  }
}

}  // namespace korvex::advisor
