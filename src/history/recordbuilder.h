#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gameevent.h"
#include "game/gamerecord.h"

namespace korvex::history {

// Builds the record of the game under way from the window's events. A game
// is recorded from its first roll or entry; one left before either leaves
// nothing.
class RecordBuilder {
 public:
  // Applies the event at time `now` (UTC, ISO 8601); a game that starts here
  // takes `newId`. Returns whether the record changed and is to be stored.
  bool apply(const GameEvent& event, const std::string& now, const std::string& newId);

  // The computer players beside the game under way, or the last one, as they
  // stand now. Returns whether there is a game to store them with.
  bool noteOpponents(std::vector<OpponentResult> opponents);
  // The game under way, or the last one, until a new game begins.
  const std::optional<GameRecord>& record() const { return record_; }

 private:
  Turn& turn(int number);

  std::optional<GameRecord> record_;
};

}  // namespace korvex::history
