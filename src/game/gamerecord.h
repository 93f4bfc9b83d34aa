#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/gameview.h"
#include "scoring/rows.h"
#include "scoring/rules.h"

// One game as the history keeps it: every roll, every hold and every entry,
// in the order they were played.
namespace korvex {

struct Turn {
  std::vector<rules::Dice> rolls{};  // the five faces after each roll, in die order
  std::vector<Held> holds{};         // the dice held before the second and third roll
  std::optional<Row> entry{};        // none while the turn is under way
  bool scratch = false;              // filled from the scratch list
  int points = 0;

  bool operator==(const Turn&) const = default;
};

// A computer player who played beside the player, as it stood when the game
// was last stored.
struct OpponentResult {
  std::string name{};
  std::string level{};  // as the command line names it: "beginner" .. "perfect"
  int total = 0;

  bool operator==(const OpponentResult&) const = default;
};

struct GameRecord {
  std::string id{};                    // made once, kept through export and import
  std::string started{};               // UTC, ISO 8601
  std::optional<std::string> ended{};  // none for a game that was never left
  bool finished = false;
  rules::Parameters rules{};
  std::vector<Turn> turns{};
  int total = 0;
  int bonus = 0;
  std::optional<int> place{};  // the place taken on the high-score list, 1 .. 10
  std::vector<OpponentResult> opponents{};

  bool operator==(const GameRecord&) const = default;
};

}  // namespace korvex
