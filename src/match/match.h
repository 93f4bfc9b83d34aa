#pragma once

#include <cstdint>
#include <vector>

#include "advisor/player.h"
#include "scoring/rules.h"

namespace korvex {

// The computer players of one game beside the player's own: each has its own
// card and its own dice, drawn from a source seeded for this game alone, so
// nothing of the player's game changes with them.
class Match {
 public:
  struct Seat {
    advisor::Level level = advisor::Level::kCasual;
    advisor::Random random;
    advisor::ComputerCard card;
    std::vector<advisor::ComputerTurn> turns;
  };

  // A place in the standings; the player's own is the one without a seat.
  struct Standing {
    int seat = -1;  // -1 for the player
    int total = 0;
    int place = 1;  // 1 for the highest total; equal totals share a place
  };

  Match() = default;
  // A seat for each level, in that order.
  Match(const std::vector<advisor::Level>& levels, std::uint64_t seed);

  const std::vector<Seat>& seats() const { return seats_; }
  bool empty() const { return seats_.empty(); }
  int turnsPlayed() const { return seats_.empty() ? 0 : static_cast<int>(seats_.front().turns.size()); }
  int total(int seat) const;
  // The seat's card as it stood after its first `turns` turns.
  rules::Card cardAfter(int seat, int turns) const;

  // Every computer player takes its next turn with `advisor`'s help.
  void playTurn(const advisor::Advisor& advisor);
  // The player's total and each computer player's after its first
  // `turns[seat]` turns, as far as they have been shown, highest first; the
  // player first among equals.
  std::vector<Standing> standings(int playerTotal, const std::vector<int>& turns) const;

 private:
  std::vector<Seat> seats_;
};

}  // namespace korvex
