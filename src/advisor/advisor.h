#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "advisor/dicesets.h"
#include "advisor/table.h"
#include "game/gameview.h"

// Advice for one position of a game, read from a solved table. The queries are
// const, so any thread may ask once the table is in place; each thread keeps
// the last turn it worked, as a player's queries come roll after roll of one turn.
namespace korvex::advisor {

class RollPoints;

struct Position {
  Filled filled = kNoneFilled;
  int upperSum = 0;    // the upper rows' points so far
  int rolls = 0;       // rolls taken this turn, 0 .. 3
  rules::Dice dice{};  // ignored before the first roll
};

using korvex::Held;

// Whether entering `points` into `row` at `position` is a scratch: the row
// takes nothing though the dice score there. Before the first roll every
// entry is one, with no dice to score.
bool isScratch(const Position& position, Row row, int points, const rules::Parameters& rules);

struct Option {
  enum class Kind { kHold, kEnter };
  Kind kind = Kind::kEnter;
  Held held{};        // for a hold: the dice kept, the others are rolled
  Row row = kChance;  // for an entry
  int points = 0;     // for an entry: what it scores, 0 for a scratch
  // Expected points from here to the end of the game, this entry and the bonus
  // included, the points already on the card not.
  double value = 0.0;
};

class Advisor {
 public:
  explicit Advisor(Table table);

  const Table& table() const { return table_; }
  const rules::Parameters& rules() const { return table_.rules(); }

  // Why the position cannot arise in a game, or nothing when it can. The queries
  // below throw std::invalid_argument for such a position.
  std::optional<std::string> problem(const Position& position) const;

  // The position's value under best play. Before the first roll, the turn start.
  double value(const Position& position) const;
  // The best choice after a roll, the first of equals in the order of options().
  Option best(const Position& position) const;
  // Every choice the position offers, best first: each distinct hold after a
  // first or second roll, and each open row after any roll. None before the first roll.
  std::vector<Option> options(const Position& position) const;
  // Entering the dice into an open row; with `scratch` the row takes 0 even if the dice qualify.
  // Before the first roll the row can only be given up: it takes 0 and the turn's rolls are lost.
  Option entry(const Position& position, Row row, bool scratch = false) const;
  // Rolling all five before the first roll: the best choice there, as giving
  // a row up gives its rolls away too.
  Option rollAll(const Position& position) const;
  // Keeping the held dice after a first or second roll and rolling the rest.
  Option hold(const Position& position, const Held& held) const;
  // What a choice gives away against the best one.
  double cost(const Position& position, const Option& chosen) const;

 private:
  Table table_;
  std::shared_ptr<const RollPoints> points_;
  // Tells this table's worked turns from another advisor's; copies share it, as they share the values.
  std::uint64_t id_;
};

}  // namespace korvex::advisor
