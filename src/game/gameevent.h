#pragma once

#include <optional>

#include "game/gameview.h"
#include "scoring/rows.h"

namespace korvex {

// One thing that happened in a game, as the window tells its onlookers (the
// screen reader's names, the advisor, the history): what happened, and the
// game as the window shows it afterwards.
struct GameEvent {
  enum class Kind {
    kNewGame,   // a fresh card: at start and at New Game
    kRoll,      // the dice that were not held were rolled
    kHold,      // a die was held or released
    kEntry,     // a row was filled, with the dice or by a scratch
    kGameOver,  // the card is full and the list has taken the total, or not
    kLeft,      // the game was left: New Game, Exit, the window closed
  };

  Kind kind = Kind::kNewGame;
  GameView view{};  // the game after the event
  int turn = 0;     // 1 .. 13: the turn rolled, held or ended
  int die = 0;      // kHold: the die, 1 .. 5
  Row row = kAces;
  int points = 0;              // kEntry: what the row took
  bool scratch = false;        // kEntry: scratched from the list
  std::optional<int> place{};  // kGameOver: the place taken on the list, 1 .. 10
};

}  // namespace korvex
