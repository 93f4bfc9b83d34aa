/*
 * Works out once, for each five-dice set, what the rows score, so that solving a turn needs no
 * scoring calls. Upper rows become gain indexes by face and count, lower rows a short list of
 * those that score.
 */
#include "advisor/rollpoints.h"

#include <algorithm>

namespace korvex::advisor {

RollPoints::RollPoints(const rules::Parameters& rules) {
  const auto& sets = DiceSets::instance();
  for (int r = 0; r < kRolls; ++r) {
    const auto& counts = sets[kFirstRoll + r].counts;
    auto& roll = rolls_[static_cast<std::size_t>(r)];
    std::size_t shown = 0;
    for (int face = 1; face <= kFaces; ++face) {
      const int count = counts[static_cast<std::size_t>(face)];
      if (count == 0) {
        roll.missing = static_cast<std::uint8_t>(roll.missing | 1u << (face - 1));
      } else {
        // Two threes give (3 - 1) * 6 + 2 = 14.
        roll.shown[shown++] = static_cast<std::uint8_t>(gainIndex(face, count));
      }
    }
    // Five dice show at least one face, so shown[0] is set by now.
    std::fill(roll.shown.begin() + static_cast<std::ptrdiff_t>(shown), roll.shown.end(), roll.shown[0]);
    for (int i = 0; i < kLowerRows; ++i) {
      const int points = rules::points(static_cast<Row>(kThreeKind + i), counts, rules);
      if (points == 0) {
        roll.scratched = static_cast<std::uint8_t>(roll.scratched | 1u << i);
        continue;
      }
      roll.scoring[roll.scoringCount] = static_cast<std::uint8_t>(i);
      roll.points[roll.scoringCount++] = static_cast<Value>(points);
    }
  }
}

}  // namespace korvex::advisor
