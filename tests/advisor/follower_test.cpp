// Following a game from what the window shows: which choice the player made
// between two views, what it cost, and the review at the end.
#include "advisor/follower.h"

#include <gtest/gtest.h>

#include "advisor/solver.h"

namespace korvex::advisor {
namespace {

// A card whose only open rows are `open`; the filled ones hold 0, so the
// upper sum is 0.
GameView lateView(std::initializer_list<Row> open, int rolls, rules::Dice dice) {
  GameView view;
  view.filled.fill(true);
  for (const Row row : open) view.filled[static_cast<std::size_t>(row)] = false;
  view.rolls = rolls;
  view.dice = dice;
  return view;
}

// Turns the view's filled rows into the solver's starting card, so the solve covers what can still
// follow from that card and stays small. Ask the result only about positions with at least those
// rows filled.
Advisor advisorFor(const GameView& view) {
  SolveOptions options;
  for (int row = 0; row < kRows; ++row) {
    if (view.filled[static_cast<std::size_t>(row)]) options.from |= rowBit(static_cast<Row>(row));
  }
  return Advisor(*solveTable(rules::kGameRules, options));
}

TEST(Follower, PricesEntriesAndHoldsBetweenViews) {
  // All three rolls are made here, so the choice left is which row to enter.
  const GameView rolled = lateView({kKorvex, kChance}, 3, {6, 6, 6, 6, 6});
  const Advisor advisor = advisorFor(rolled);
  const Position position = *Follower(advisor).position(rolled);

  struct Case {
    const char* what;
    GameView before;
    GameView after;
    Option chosen;
  };
  GameView intoChance = rolled;
  intoChance.filled[kChance] = true;
  intoChance.card[kChance] = 30;
  intoChance.rolls = 0;
  // The scratched row keeps its 0 in the card, which sets this view apart from the entry worth 50
  // below.
  GameView scratchedKorvex = rolled;
  scratchedKorvex.filled[kKorvex] = true;
  scratchedKorvex.rolls = 0;
  GameView intoKorvex = rolled;
  intoKorvex.filled[kKorvex] = true;
  intoKorvex.card[kKorvex] = 50;
  intoKorvex.rolls = 0;
  // Going from this roll to keptSixes, dice 0, 1 and 3 stay 6 while dice 2 and 4 change, which
  // agrees with the held flags. In keptNothing all five dice differ.
  const GameView firstRoll = lateView({kKorvex, kChance}, 1, {6, 6, 2, 6, 1});
  const Position first = *Follower(advisor).position(firstRoll);
  GameView keptSixes = lateView({kKorvex, kChance}, 2, {6, 6, 5, 6, 3});
  keptSixes.held = {true, true, false, true, false};
  GameView keptNothing = lateView({kKorvex, kChance}, 2, {4, 3, 5, 2, 3});

  // Kor-Vex now and Chance on the last turn is worth 50 + 70/3, about 73.3, so the third case
  // should cost nothing while the first two give points away.
  const Case cases[] = {
      {"Chance where five equal stand", rolled, intoChance, advisor.entry(position, kChance)},
      {"a scratch of a qualifying row", rolled, scratchedKorvex, advisor.entry(position, kKorvex, true)},
      {"the best entry", rolled, intoKorvex, advisor.entry(position, kKorvex)},
      {"three sixes kept", firstRoll, keptSixes, advisor.hold(first, keptSixes.held)},
      {"nothing kept", firstRoll, keptNothing, advisor.hold(first, Held{})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh follower for each case, because a decision is priced against the view observed
    // before it; the first view has none and yields nothing.
    Follower follower(advisor);
    EXPECT_FALSE(follower.observe(c.before));
    const auto decision = follower.observe(c.after);
    ASSERT_TRUE(decision);
    const Position from = *follower.position(c.before);
    // Eleven of the thirteen rows are filled, so the choice belongs to turn 12.
    EXPECT_EQ(decision->turn, 12);
    EXPECT_EQ(decision->chosen.kind, c.chosen.kind);
    EXPECT_DOUBLE_EQ(decision->chosen.value, c.chosen.value);
    EXPECT_DOUBLE_EQ(decision->best.value, advisor.value(from));
    EXPECT_NEAR(decision->cost, advisor.value(from) - c.chosen.value, 1e-12);
  }
}

TEST(Follower, AViewThatIsNoOneChoiceAwayPricesNothing) {
  const GameView firstRoll = lateView({kKorvex, kChance}, 1, {6, 6, 2, 6, 1});
  const Advisor advisor = advisorFor(firstRoll);
  GameView toggled = firstRoll;  // a hold changed, nothing rolled yet
  toggled.held[0] = true;
  // The roll count jumps from 1 to 3: two holds lie between the views and the second roll was
  // never seen.
  GameView thirdRoll = lateView({kKorvex, kChance}, 3, {6, 6, 2, 6, 1});
  for (const GameView& next : {firstRoll, toggled, thirdRoll}) {
    Follower follower(advisor);
    follower.observe(firstRoll);
    EXPECT_FALSE(follower.observe(next));
  }
}

// Needs the whole table: its suite name puts it among the slow tests.
TEST(WholeTableReview, SplitsTheTotalIntoBestPlayLostPointsAndLuck) {
  const Advisor advisor(*solveTable(rules::kGameRules));
  Follower follower(advisor);
  GameView rolled = lateView({kChance}, 3, {1, 1, 1, 2, 2});
  follower.observe(rolled);
  rolled.filled[kChance] = true;
  rolled.card[kChance] = 7;
  rolled.rolls = 0;
  rolled.over = true;
  ASSERT_TRUE(follower.observe(rolled));

  // The final total is passed in, not added up from the card. With nothing lost, luck is 180 -
  // 259.34, about -79.3.
  const Review review = follower.review(180);
  // This is the worth of a whole game from the empty card, even though following began on the last
  // turn.
  EXPECT_NEAR(review.expected, 259.343215, 1e-6);
  EXPECT_EQ(review.decisions, 1);
  EXPECT_DOUBLE_EQ(review.lost, 0.0);  // the one choice there was
  EXPECT_NEAR(review.luck, 180 - review.expected, 1e-9);
  EXPECT_TRUE(review.costliestTurns.empty());

  // A new game forgets the choices of the last.
  GameView next = lateView({kAces, kChance}, 3, {1, 2, 3, 4, 5});
  // Clears all the rows, overriding the list given to lateView; the empty card marks a new game
  // although three rolls are already made.
  next.filled.fill(false);
  follower.observe(next);
  EXPECT_EQ(follower.review(0).decisions, 0);
}

}  // namespace
}  // namespace korvex::advisor
