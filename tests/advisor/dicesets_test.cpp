#include "advisor/dicesets.h"

#include <gtest/gtest.h>

namespace korvex::advisor {
namespace {

// The passes rely on every set's neighbours being right and on subsets coming first.
TEST(DiceSets, NeighboursAreOneDieApartAndOrderedBySize) {
  const auto& sets = DiceSets::instance();
  EXPECT_EQ(sets.firstOfSize(kDice), kFirstRoll);
  EXPECT_EQ(sets[0].size, 0);
  for (int i = 0; i < kSets; ++i) {
    const auto& set = sets[i];
    EXPECT_EQ(sets.indexOf(set.counts), i);
    if (i > 0) {
      EXPECT_GE(set.size, sets[i - 1].size);
    }
    // Past the packed smaller sets the empty set, which the best-keep pass reads as a harmless extra.
    for (int k = set.smallerCount; k < kFaces; ++k) EXPECT_EQ(set.smaller[static_cast<std::size_t>(k)], 0);
    for (int face = 1; face <= kFaces; ++face) {
      const auto f = static_cast<std::size_t>(face - 1);
      if (set.plus[f] != kNone) {
        EXPECT_GT(set.plus[f], i);
        EXPECT_EQ(sets[set.plus[f]].minus[f], i);
      } else {
        EXPECT_EQ(set.size, kDice);
      }
      EXPECT_EQ(set.minus[f] == kNone, set.counts[static_cast<std::size_t>(face)] == 0);
      if (set.minus[f] != kNone) {
        EXPECT_LT(set.minus[f], i);
      }
    }
  }
}

}  // namespace
}  // namespace korvex::advisor
