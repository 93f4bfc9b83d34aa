/*
 * Checks a game record turn by turn and returns the first broken rule as text. The helper judges
 * one turn by itself; the public function adds what spans turns: their number, their order and
 * rows filled twice. Order matters, as later checks index with what earlier ones have bounded.
 */
#include "game/playable.h"

namespace korvex {

namespace {

std::optional<std::string> whyNotPlayable(const Turn& turn, const rules::Parameters& rules) {
  if (turn.rolls.size() > 3) return "a turn has more than three rolls";
  // No rolls is a case of its own because size() - 1 would wrap round on an unsigned zero. Three
  // rolls need two holds, which lets the loop below read holds[roll - 1].
  if (turn.holds.size() != (turn.rolls.empty() ? 0 : turn.rolls.size() - 1)) {
    return "a turn does not have one hold for each roll after the first";
  }
  for (const rules::Dice& dice : turn.rolls) {
    for (const int face : dice) {
      if (face < 1 || face > 6) return "a die shows no face from 1 to 6";
    }
  }
  for (std::size_t roll = 1; roll < turn.rolls.size(); ++roll) {
    for (std::size_t die = 0; die < 5; ++die) {
      if (turn.holds[roll - 1][die] && turn.rolls[roll][die] != turn.rolls[roll - 1][die]) return "a held die changed";
    }
  }
  if (!turn.entry) return std::nullopt;
  // Comes before the row is scored here or used as a shift count by the caller.
  if (*turn.entry < 0 || *turn.entry >= kRows) return "an entry names no row";
  if (turn.rolls.empty()) {
    if (turn.points != 0) return "an entry before the first roll has points";
    return std::nullopt;
  }
  const int scored = turn.scratch ? 0 : rules::points(*turn.entry, rules::countFaces(turn.rolls.back()), rules);
  if (turn.points != scored) return "an entry's points do not match its dice";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> whyNotPlayable(const GameRecord& record) {
  if (record.turns.size() > kRows) return "a game has more than thirteen turns";
  unsigned filled = 0;
  for (std::size_t n = 0; n < record.turns.size(); ++n) {
    const Turn& turn = record.turns[n];
    if (auto why = whyNotPlayable(turn, record.rules)) return why;
    if (!turn.entry) {
      if (n + 1 < record.turns.size()) return "a turn before the last has no entry";
      continue;
    }
    const unsigned bit = 1U << static_cast<unsigned>(*turn.entry);
    if (filled & bit) return "a row is filled twice";
    filled |= bit;
  }
  return std::nullopt;
}

}  // namespace korvex
