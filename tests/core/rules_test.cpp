// The rules of the score card, worked by hand for dice that sit on the edges
// of each pattern.
#include "scoring/rules.h"

#include <gtest/gtest.h>

namespace korvex::rules {
namespace {

// Points and hint are held apart because they can differ: Chance with 6 5 3 2 1 scores 17 without
// a hint, while a sum of 18 has one.
struct Case {
  Dice dice;
  Row row;
  int points;  // what entering the dice scores
  bool hint;
};

TEST(Rules, PointsAndHintsOfEachCategory) {
  const Case cases[] = {
      {{1, 1, 4, 6, 1}, kAces, 3, true},       {{2, 3, 4, 5, 6}, kAces, 0, false},
      {{6, 6, 2, 6, 6}, kSixes, 24, true},     {{3, 3, 3, 5, 5}, kThreeKind, 19, true},
      {{3, 3, 2, 5, 5}, kThreeKind, 0, false}, {{4, 4, 1, 4, 4}, kFourKind, 17, true},
      {{4, 4, 1, 4, 1}, kFourKind, 0, false},  {{3, 3, 3, 5, 5}, kFullHouse, 25, true},
      {{5, 5, 5, 5, 5}, kFullHouse, 25, true}, {{5, 5, 5, 5, 2}, kFullHouse, 0, false},
      {{4, 1, 3, 2, 6}, kSmall, 30, true},     {{6, 5, 3, 4, 3}, kSmall, 30, true},
      {{1, 2, 3, 5, 6}, kSmall, 0, false},     {{2, 3, 4, 5, 6}, kLarge, 40, true},
      {{1, 2, 3, 4, 6}, kLarge, 0, false},     {{2, 2, 2, 2, 2}, kKorvex, 50, true},
      {{2, 2, 2, 2, 3}, kKorvex, 0, false},    {{6, 6, 3, 2, 1}, kChance, 18, true},
      {{6, 5, 3, 2, 1}, kChance, 17, false},
  };
  for (const Case& c : cases) {
    const FaceCounts counts = countFaces(c.dice);
    EXPECT_EQ(points(c.row, counts), c.points)
        << c.row << " " << c.dice[0] << c.dice[1] << c.dice[2] << c.dice[3] << c.dice[4];
    EXPECT_EQ(hinted(c.row, counts), c.hint) << c.row;
  }
}

// Five equal dice qualify by default; the flag turns that off.
TEST(Rules, FiveEqualMakeAFullHouseOnlyWhereTheRulesSaySo) {
  const FaceCounts fives = countFaces({5, 5, 5, 5, 5});
  EXPECT_TRUE(qualifies(kFullHouse, fives));
  EXPECT_FALSE(qualifies(kFullHouse, fives, Parameters{.fiveEqualIsFullHouse = false}));
}

// The upper rows give 24 + 20 + 8 = 52, just short of the bonus, and Chance stays outside that
// sum: 52 + 20 = 72. One point more makes 53 and earns 35, so the total is 53 + 20 + 35 = 108.
TEST(Rules, BonusNeedsAnUpperSumAbove52AndCountsOnce) {
  Card card{};
  card[kSixes] = 24;
  card[kFives] = 20;
  card[kFours] = 8;
  card[kChance] = 20;
  EXPECT_EQ(upperSum(card), 52);
  EXPECT_EQ(grandTotal(card), 72);
  card[kAces] = 1;
  EXPECT_EQ(bonus(upperSum(card)), 35);
  EXPECT_EQ(grandTotal(card), 108);
  EXPECT_EQ(bonus(53, Parameters{.bonusAbove = 62}), 0);
}

// Five sixes in every upper row (105) and the bonus, five sixes in 3 and 4
// of a Kind and Chance, and each pattern's worth.
TEST(Rules, TheHighestTotalIsEveryRowAtItsBestAndTheBonus) {
  EXPECT_EQ(highestTotal(), 105 + 35 + 3 * 30 + 25 + 30 + 40 + 50);
  EXPECT_EQ(highestTotal(Parameters{.bonusAbove = 105}), 105 + 3 * 30 + 25 + 30 + 40 + 50);
  EXPECT_EQ(highestTotal(Parameters{.bonusPoints = 1000}), 105 + 1000 + 3 * 30 + 25 + 30 + 40 + 50);
}

}  // namespace
}  // namespace korvex::rules
