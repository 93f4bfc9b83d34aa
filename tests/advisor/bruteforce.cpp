/*
 * Computes the expected result of one turn under best play by trying every distinct hold and every
 * face of the rerolled dice. Averaging over a reroll and choosing the best move after a roll call
 * each other, with one roll fewer left after each hold, until none is left and the result function
 * alone decides. A memo per rolls left and sorted dice keeps a position from being worked out
 * twice.
 */
#include "bruteforce.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace korvex::advisor::test {

namespace {

class Turn {
 public:
  explicit Turn(const std::function<double(const rules::Dice&)>& result) : result_(result) {}

  // Before the first roll: all five dice are rolled.
  double start() { return averageOverRerolls({}, {false, false, false, false, false}, 2); }

 private:
  // After a roll with `rollsLeft` more allowed: stop, or hold some dice and roll on.
  double afterRoll(rules::Dice dice, int rollsLeft) {
    std::sort(dice.begin(), dice.end());
    // Nothing resizes the memo, and the recursion below fills only the table for one roll fewer,
    // so this reference stays valid until the value is stored.
    auto& memo = memo_[static_cast<std::size_t>(rollsLeft)][static_cast<std::size_t>(code(dice))];
    if (memo) return *memo;
    double best = result_(dice);
    if (rollsLeft > 0) {
      for (unsigned hold = 0; hold < 32; ++hold) {
        std::array<bool, 5> held{};
        for (std::size_t die = 0; die < 5; ++die) held[die] = (hold >> die & 1u) != 0;
        if (!firstOfItsKind(dice, held)) continue;
        best = std::max(best, averageOverRerolls(dice, held, rollsLeft - 1));
      }
    }
    memo = best;
    return best;
  }

  double averageOverRerolls(const rules::Dice& dice, const std::array<bool, 5>& held, int rollsLeft) {
    std::array<std::size_t, 5> free{};
    std::size_t freeCount = 0;
    for (std::size_t die = 0; die < 5; ++die) {
      if (!held[die]) free[freeCount++] = die;
    }
    int outcomes = 1;
    for (std::size_t i = 0; i < freeCount; ++i) outcomes *= 6;
    double total = 0.0;
    for (int outcome = 0; outcome < outcomes; ++outcome) {
      rules::Dice next = dice;
      int digits = outcome;
      // The outcome number read in base 6 gives the free dice: with two free, outcome 8 has digits
      // 2 and 1, so faces 3 and 2.
      for (std::size_t i = 0; i < freeCount; ++i, digits /= 6) next[free[i]] = digits % 6 + 1;
      total += afterRoll(next, rollsLeft);
    }
    return total / outcomes;
  }

  // Of equal dice the leftmost are held, so each kept set of faces is tried once.
  static bool firstOfItsKind(const rules::Dice& sorted, const std::array<bool, 5>& held) {
    for (std::size_t die = 1; die < 5; ++die) {
      if (sorted[die] == sorted[die - 1] && held[die] && !held[die - 1]) return false;
    }
    return true;
  }

  // Faces become base 6 digits: 1 1 1 1 1 gives 0 and 6 6 6 6 6 gives 7775, the last memo slot.
  static int code(const rules::Dice& dice) {
    int value = 0;
    for (const int d : dice) value = value * 6 + d - 1;
    return value;
  }

  const std::function<double(const rules::Dice&)>& result_;
  std::vector<std::array<std::optional<double>, 7776>> memo_ = std::vector<std::array<std::optional<double>, 7776>>(3);
};

}  // namespace

double bestTurn(const std::function<double(const rules::Dice&)>& result) { return Turn(result).start(); }

}  // namespace korvex::advisor::test
