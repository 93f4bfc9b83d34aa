/*
 * Plays the computer players' turns and ranks them with the player. Each playTurn adds one turn to
 * every seat, so all have equally many, and turnsPlayed can ask the first.
 */
#include "match/match.h"

#include <algorithm>

#include "advisor/simulation.h"
#include "scoring/rules.h"

namespace korvex {

Match::Match(const std::vector<advisor::Level>& levels, std::uint64_t seed) {
  for (std::size_t seat = 0; seat < levels.size(); ++seat) {
    seats_.push_back({.level = levels[seat], .random = advisor::gameRandom(seed, seat), .card = {}, .turns = {}});
  }
}

// at() throws for a seat that does not exist.
int Match::total(int seat) const { return rules::grandTotal(seats_.at(static_cast<std::size_t>(seat)).card.points); }

void Match::playTurn(const advisor::Advisor& advisor) {
  for (Seat& seat : seats_) {
    const advisor::ComputerPlayer player(advisor, seat.level);
    seat.turns.push_back(player.takeTurn(seat.card, seat.random));
  }
}

// Built from the present card by copying only the rows taken in the first `turns` turns; asking
// for more gives them all.
rules::Card Match::cardAfter(int seat, int turns) const {
  const Seat& played = seats_.at(static_cast<std::size_t>(seat));
  rules::Card card{};
  for (std::size_t t = 0; t < std::min(static_cast<std::size_t>(turns), played.turns.size()); ++t) {
    const auto row = static_cast<std::size_t>(played.turns[t].row);
    card[row] = played.card.points[row];
  }
  return card;
}

// A seat beyond the end of `turns` counts as having shown none. Totals of 200, 180, 180 and 150
// get places 1, 2, 2 and 4.
std::vector<Match::Standing> Match::standings(int playerTotal, const std::vector<int>& turns) const {
  std::vector<Standing> standings{{.seat = -1, .total = playerTotal}};
  for (std::size_t seat = 0; seat < seats_.size(); ++seat) {
    const int after = seat < turns.size() ? turns[seat] : 0;
    standings.push_back(
        {.seat = static_cast<int>(seat), .total = rules::grandTotal(cardAfter(static_cast<int>(seat), after))});
  }
  // The player was put in first, and a stable sort keeps it ahead of equal totals.
  std::stable_sort(standings.begin(), standings.end(),
                   [](const Standing& a, const Standing& b) { return a.total > b.total; });
  // Each against all: its own total is not higher than itself.
  for (Standing& s : standings) s.place = rules::place(s.total, standings, &Standing::total);
  return standings;
}

}  // namespace korvex
