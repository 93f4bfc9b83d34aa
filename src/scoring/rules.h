#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <functional>
#include <iterator>

#include "scoring/rows.h"

// The rules of the score card as plain functions of five dice: what each
// category is worth, whether the dice qualify for it, which categories the
// hint pass marks, and the totals. No window and no state: the game, its
// tests and the advisor all stand on these.
namespace korvex::rules {

using Dice = std::array<int, 5>;        // face values 1 .. 6, in any order
using Card = std::array<int, kRows>;    // the value entered in each row, 0 while open
using FaceCounts = std::array<int, 7>;  // how many dice show each face; index 0 unused

// What may differ between variants of the rules. The defaults are the game's.
struct Parameters {
  int bonusAbove = 52;  // the bonus is paid for an upper sum above this
  int bonusPoints = 35;
  bool fiveEqualIsFullHouse = true;  // five equal dice also make a full house

  // Ordered as a whole, so that a rule set can key a table. clang-tidy 14
  // takes the 0 that a defaulted <=> is compared with for a null pointer.
  auto operator<=>(const Parameters&) const = default;  // NOLINT(modernize-use-nullptr)
};
inline constexpr Parameters kGameRules{};

FaceCounts countFaces(const Dice& dice);

// Whether the dice qualify: the upper rows and Chance always do.
bool qualifies(Row row, const FaceCounts& counts, const Parameters& rules = kGameRules);
// The points the row is worth when the dice qualify: face times count for the
// upper rows, the sum of the dice for 3 and 4 of a Kind and Chance, the fixed
// worth of the other patterns.
int worth(Row row, const FaceCounts& counts);
// What entering the dice into the row scores: its worth, or 0 (a scratch)
// when the dice do not qualify.
int points(Row row, const FaceCounts& counts, const Parameters& rules = kGameRules);
// Whether the hint pass marks the row: an upper row when its face shows,
// Chance for a sum above 17, a pattern row when the dice qualify.
bool hinted(Row row, const FaceCounts& counts);

int sum(const FaceCounts& counts);
bool isUpper(Row row);

int upperSum(const Card& card);
int bonus(int upperSum, const Parameters& rules = kGameRules);
int grandTotal(const Card& card, const Parameters& rules = kGameRules);
// The highest total a card can reach: each row at the most that five dice
// are worth there, and the bonus of that upper sum.
int highestTotal(const Parameters& rules = kGameRules);

// A player's place among other players, whose totals `totalOf` reads: 1,
// and one more for each higher total, so that equal totals share a place.
template <class Others, class TotalOf>
int place(int total, const Others& others, TotalOf totalOf) {
  return 1 + static_cast<int>(std::count_if(std::begin(others), std::end(others),
                                            [&](const auto& other) { return std::invoke(totalOf, other) > total; }));
}

}  // namespace korvex::rules
