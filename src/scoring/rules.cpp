/*
 * Reduces five dice to a count per face and scores from those counts, so the order of the dice has
 * no effect. Callers run countFaces first and pass its result on; worth does not check that the
 * dice fit the row, which is left to qualifies or points. The totals work on a card of entered
 * values, with open rows as 0.
 */
#include "scoring/rules.h"

#include <algorithm>
#include <numeric>

namespace korvex::rules {

namespace {

constexpr int kFullHouseWorth = 25;
constexpr int kSmallWorth = 30;
constexpr int kLargeWorth = 40;
constexpr int kKorvexWorth = 50;
constexpr int kChanceHintAbove = 17;

// Skips index 0, so dice that still show 0 form no group.
int largestGroup(const FaceCounts& counts) { return *std::max_element(counts.begin() + 1, counts.end()); }

bool hasRun(const FaceCounts& counts, int length) {
  int run = 0;
  for (int face = 1; face <= 6; ++face) {
    // A missing face restarts the run: 1 2 3 5 6 reaches 3, drops to 0 and ends at 2, so it holds
    // no run of 4.
    run = counts[static_cast<std::size_t>(face)] > 0 ? run + 1 : 0;
    if (run >= length) return true;
  }
  return false;
}

bool isFullHouse(const FaceCounts& counts, bool fiveEqual) {
  bool three = false;
  bool two = false;
  for (int face = 1; face <= 6; ++face) {
    // Exact counts keep the three and the pair on different faces; five equal dice set neither
    // flag and pass only through fiveEqual.
    three = three || counts[static_cast<std::size_t>(face)] == 3;
    two = two || counts[static_cast<std::size_t>(face)] == 2;
  }
  return (three && two) || (fiveEqual && largestGroup(counts) == 5);
}

}  // namespace

FaceCounts countFaces(const Dice& dice) {
  FaceCounts counts{};
  // The face is an unchecked index, so it must lie in 0 .. 6.
  for (const int d : dice) ++counts[static_cast<std::size_t>(d)];
  return counts;
}

int sum(const FaceCounts& counts) {
  int total = 0;
  for (int face = 1; face <= 6; ++face) total += face * counts[static_cast<std::size_t>(face)];
  return total;
}

bool isUpper(Row row) { return row <= kSixes; }

bool qualifies(Row row, const FaceCounts& counts, const Parameters& rules) {
  switch (row) {
    case kThreeKind:
      return largestGroup(counts) >= 3;
    case kFourKind:
      return largestGroup(counts) >= 4;
    case kFullHouse:
      return isFullHouse(counts, rules.fiveEqualIsFullHouse);
    case kSmall:
      return hasRun(counts, 4);
    case kLarge:
      return hasRun(counts, 5);
    case kKorvex:
      return largestGroup(counts) == 5;
    default:
      return true;
  }
}

int worth(Row row, const FaceCounts& counts) {
  switch (row) {
    case kThreeKind:
    case kFourKind:
    case kChance:
      return sum(counts);
    case kFullHouse:
      return kFullHouseWorth;
    case kSmall:
      return kSmallWorth;
    case kLarge:
      return kLargeWorth;
    case kKorvex:
      return kKorvexWorth;
    default: {
      // kAces is 0, so kFours, which is 3, gives face 4, and three fours are worth 12.
      const int face = row + 1;
      return face * counts[static_cast<std::size_t>(face)];
    }
  }
}

int points(Row row, const FaceCounts& counts, const Parameters& rules) {
  return qualifies(row, counts, rules) ? worth(row, counts) : 0;
}

bool hinted(Row row, const FaceCounts& counts) {
  if (isUpper(row)) return counts[static_cast<std::size_t>(row) + 1] > 0;
  if (row == kChance) return sum(counts) > kChanceHintAbove;
  return qualifies(row, counts);
}

int upperSum(const Card& card) { return std::accumulate(card.begin(), card.begin() + kSixes + 1, 0); }

// The limit itself pays nothing: by default 52 gives 0 and 53 gives 35.
int bonus(int upperSum, const Parameters& rules) { return upperSum > rules.bonusAbove ? rules.bonusPoints : 0; }

int grandTotal(const Card& card, const Parameters& rules) {
  return std::accumulate(card.begin(), card.end(), 0) + bonus(upperSum(card), rules);
}

int highestTotal(const Parameters& rules) {
  // A row takes its worth or nothing, whatever the rules say qualifies, and
  // the total rises with every row: the best worth of each row over every
  // roll bounds them all.
  static const Card best = [] {
    Card card{};
    constexpr int kRolls = 6 * 6 * 6 * 6 * 6;
    for (int roll = 0; roll < kRolls; ++roll) {
      Dice dice{};
      // Reads roll as five base-6 digits, lowest first: 7 becomes 2 2 1 1 1.
      for (int die = 0, rest = roll; die < 5; ++die, rest /= 6) dice[static_cast<std::size_t>(die)] = 1 + rest % 6;
      const FaceCounts counts = countFaces(dice);
      for (int row = 0; row < kRows; ++row) {
        card[static_cast<std::size_t>(row)] =
            std::max(card[static_cast<std::size_t>(row)], worth(static_cast<Row>(row), counts));
      }
    }
    return card;
  }();
  // The table is independent of the rules passed in, so only the bonus varies: by default 105
  // upper, 235 lower and 35 bonus make 375.
  return grandTotal(best, rules);
}

}  // namespace korvex::rules
