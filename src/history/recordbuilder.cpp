#include "history/recordbuilder.h"

#include <algorithm>
#include <functional>

namespace korvex::history {

// Needs a record and a number of at least 1; skipped turns are filled in empty, and the reference
// holds only until the list grows again.
Turn& RecordBuilder::turn(int number) {
  auto& turns = record_->turns;
  while (static_cast<int>(turns.size()) < number) turns.emplace_back();
  return turns[static_cast<std::size_t>(number) - 1];
}

bool RecordBuilder::noteOpponents(std::vector<OpponentResult> opponents) {
  if (!record_) return false;
  record_->opponents = std::move(opponents);
  return true;
}

bool RecordBuilder::apply(const GameEvent& event, const std::string& now, const std::string& newId) {
  using Kind = GameEvent::Kind;
  const bool playing = record_ && !record_->finished && !record_->ended;
  // The end comes after the list has taken the total, maybe after a quit at
  // the name prompt: it adds the place to the game the last entry finished.
  if (event.kind == Kind::kGameOver && record_ && record_->finished && !record_->place) {
    record_->place = event.place;
    return event.place.has_value();
  }
  switch (event.kind) {
    case Kind::kNewGame:
      record_.reset();
      return false;
    case Kind::kHold:
      // A hold counts when the dice are rolled: the holds of a roll are stored with it.
      return false;
    case Kind::kLeft:
      if (!playing) return false;
      record_->ended = now;
      return true;
    case Kind::kRoll:
    case Kind::kEntry:
    case Kind::kGameOver:
      break;
  }
  if (!playing) {
    if (event.kind == Kind::kGameOver) return false;
    record_ = GameRecord{.id = newId, .started = now};
  }
  const GameView& view = event.view;
  if (event.kind != Kind::kRoll) {
    record_->total = view.total;
    record_->bonus = rules::bonus(view.upperSum, record_->rules);
  }
  if (event.kind == Kind::kRoll) {
    Turn& t = turn(event.turn);
    if (!t.rolls.empty()) t.holds.push_back(view.held);
    rules::Dice dice{};
    for (std::size_t die = 0; die < dice.size(); ++die) dice[die] = view.dice[die];
    t.rolls.push_back(dice);
  } else if (event.kind == Kind::kEntry) {
    Turn& t = turn(event.turn);
    t.entry = event.row;
    t.scratch = event.scratch;
    t.points = event.points;
    // The entry that fills the card finishes the game, whatever comes after.
    if (std::ranges::all_of(view.filled, std::identity())) {
      record_->finished = true;
      record_->ended = now;
    }
  } else {
    record_->finished = true;
    record_->ended = now;
    record_->place = event.place;
  }
  return true;
}

}  // namespace korvex::history
