/*
 * Sets up the table of turn values and works out which upper sums a set of filled rows can reach.
 * The constructor checks the rules before sizing the storage; the solver takes its list of sums
 * from possibleUpperSums, so it skips states no game can reach.
 */
#include "advisor/table.h"

#include <bitset>
#include <stdexcept>
#include <string>

namespace korvex::advisor {

namespace {

// Bit s is set when the sum s can be made. Each filled row shifts the sums so far by zero to five
// times its face: sixes alone give 0, 6, 12 up to 30.
std::bitset<kMostUpper + 1> exactUpperSums(Filled filled) {
  std::bitset<kMostUpper + 1> sums;
  sums.set(0);
  for (int face = 1; face <= 6; ++face) {
    if (!isFilled(filled, static_cast<Row>(face - 1))) continue;
    std::bitset<kMostUpper + 1> next;
    for (int count = 0; count <= 5; ++count)
      next |= sums << (static_cast<std::size_t>(face) * static_cast<std::size_t>(count));
    sums = next;
  }
  return sums;
}

// The rules, once they are known to be in range.
const rules::Parameters& checked(const rules::Parameters& rules) {
  if (rules.bonusAbove < 0 || rules.bonusAbove > kMostUpper) {
    throw std::invalid_argument("the bonus threshold must lie between 0 and " + std::to_string(kMostUpper));
  }
  if (rules.bonusPoints < 0 || rules.bonusPoints > kMostBonusPoints) {
    throw std::invalid_argument("the bonus must lie between 0 and " + std::to_string(kMostBonusPoints));
  }
  return rules;
}

}  // namespace

bool upperSumPossible(Filled filled, int upperSum) {
  // The range is tested first because test throws for a bit outside the set.
  return upperSum >= 0 && upperSum <= kMostUpper && exactUpperSums(filled).test(static_cast<std::size_t>(upperSum));
}

std::vector<int> possibleUpperSums(Filled filled, int cap) {
  const auto exact = exactUpperSums(filled);
  std::vector<int> sums;
  for (int sum = 0; sum < cap && sum <= kMostUpper; ++sum) {
    if (exact.test(static_cast<std::size_t>(sum))) sums.push_back(sum);
  }
  // One reachable sum from cap on is enough to add it: sixes alone with a cap of 20 give 0, 6, 12,
  // 18 and 20.
  for (int sum = cap; sum <= kMostUpper; ++sum) {
    if (exact.test(static_cast<std::size_t>(sum))) {
      sums.push_back(cap);
      break;
    }
  }
  return sums;
}

Table::Table(const rules::Parameters& rules) : rules_(checked(rules)), cap_(rules.bonusAbove + 1) {
  values_.assign(static_cast<std::size_t>(kFilledSets) * static_cast<std::size_t>(sumsPerSet()), 0.0f);
}

}  // namespace korvex::advisor
