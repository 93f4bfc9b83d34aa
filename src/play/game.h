#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/gameevent.h"
#include "game/gameview.h"
#include "scoring/rows.h"
#include "scoring/rules.h"

namespace korvex {

// What a seat asks of the game. The faces of a roll come from the caller, so
// the game itself draws nothing and the same commands always play the same.
struct Command {
  enum class Kind {
    kNewGame,
    kRoll,        // a face for every die; a held die keeps its own
    kToggleHold,  // hold or release `die`
    kEnter,       // enter the dice in `row`
    kScratch,     // enter 0 in `row`
  };

  Kind kind = Kind::kNewGame;
  rules::Dice faces{};
  int die = 0;  // 1 .. 5
  Row row = kAces;

  static Command newGame() { return {}; }
  static Command roll(const rules::Dice& faces) { return {.kind = Kind::kRoll, .faces = faces}; }
  static Command toggleHold(int die) { return {.kind = Kind::kToggleHold, .die = die}; }
  static Command enter(Row row) { return {.kind = Kind::kEnter, .row = row}; }
  static Command scratch(Row row) { return {.kind = Kind::kScratch, .row = row}; }
};

// One game of the score card as a plain value: the dice and their holds, the
// rolls of the turn, the thirteen rows, the totals and what a front end shows
// of them. `apply` is the only way it changes; a command the game does not
// take (a roll after the third, an entry the dice do not make) changes nothing
// and tells no event.
class Game {
 public:
  std::vector<GameEvent> apply(const Command& command);

  // The game an onlooker's view describes, as a seat that joins a game under
  // way rebuilds it: what a front end shows follows from the view. Nothing
  // for a view that no game can show.
  static std::optional<Game> resumed(const GameView& view);

  // An event the front end tells of this game itself (the game left, the
  // place its total took on the list), with the game as it stands.
  GameEvent event(GameEvent event) const;

  bool operator==(const Game&) const = default;

  // The game as its onlookers see it.
  GameView view() const;

  // Die 1 .. 5: its face (0 before its first roll), its hold state, and the
  // sign its hold button shows. The sign is state of its own: it follows the
  // hold state only while holds are taken, and shows "hold" after the third
  // roll and between turns whatever the dice.
  int face(int die) const { return dice_[index(die)]; }
  bool held(int die) const { return held_[index(die)]; }
  bool signShowsHold(int die) const { return signHold_[index(die)]; }
  // Whether the next roll gives the die a new face: every die at a turn's
  // first roll, otherwise the dice not held.
  bool rollsDie(int die) const { return rolls_ == 0 || !held(die); }

  int rolls() const { return rolls_; }
  bool canRoll() const { return !over_ && rolls_ < kMaxRolls; }
  bool canHold() const { return !over_ && rolls_ > 0 && rolls_ < kMaxRolls; }
  // The roll counter is shown once the game's first turn has a roll or an end.
  bool counterShown() const { return counterShown_; }

  bool filled(Row row) const { return card_[row].has_value(); }
  std::optional<int> entry(Row row) const { return card_[row]; }
  // Whether the last roll marks the row: open, and the dice would score in it.
  bool hinted(Row row) const { return hints_[row]; }
  // The bonus is shown once earned, or as 0 at the end of a game without it.
  std::optional<int> shownBonus() const;
  // The total is shown from the game's first entry on.
  std::optional<int> shownTotal() const;
  int total() const;
  bool over() const { return over_; }

  static constexpr int kMaxRolls = 3;

 private:
  static std::size_t index(int die) { return static_cast<std::size_t>(die - 1); }
  rules::Card card() const;
  std::vector<GameEvent> roll(const rules::Dice& faces);
  std::vector<GameEvent> toggleHold(int die);
  std::vector<GameEvent> enter(Row row, int points, bool scratch);
  void markHints();

  std::array<int, 5> dice_{};
  Held held_{};
  Held signHold_{};
  int rolls_ = 0;
  bool counterShown_ = false;
  std::array<std::optional<int>, kRows> card_{};
  std::array<bool, kRows> hints_{};
  bool over_ = false;
};

// The turn an event belongs to, 1 .. 13: an entry ends the turn it fills,
// anything else happens in the turn under way.
int turnOf(GameEvent::Kind kind, const GameView& view);

}  // namespace korvex
