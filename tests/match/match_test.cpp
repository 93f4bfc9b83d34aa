// The computer players' match without a window: each seat plays the game a
// lone computer player of its level plays on the seat's own dice, and the
// standings rank the totals with the player first among equals.
#include "match/match.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "advisor/simulation.h"
#include "advisor/tablecache.h"

namespace korvex {
namespace {

using advisor::Level;

const advisor::Advisor& wholeTable() {
  static const advisor::Advisor advisor(
      *advisor::loadOrSolve(std::filesystem::path(testing::TempDir()) / "korvex-match-cache", rules::kGameRules));
  return advisor;
}

Match playedMatch(const std::vector<Level>& levels, std::uint64_t seed) {
  Match match(levels, seed);
  for (int turn = 0; turn < kRows; ++turn) {
    EXPECT_EQ(match.turnsPlayed(), turn);
    match.playTurn(wholeTable());
  }
  return match;
}

// A seat's game is the one its level plays alone from game `seat` of the
// match's seed, whoever sits beside it.
TEST(Match, EachSeatPlaysOnItsOwnDice) {
  constexpr std::uint64_t kSeed = 0x5eed;
  const std::vector<Level> levels{Level::kBeginner, Level::kGood, Level::kPerfect};
  const Match match = playedMatch(levels, kSeed);
  ASSERT_EQ(match.seats().size(), levels.size());
  for (std::size_t seat = 0; seat < levels.size(); ++seat) {
    SCOPED_TRACE(seat);
    const Match::Seat& played = match.seats()[seat];
    EXPECT_EQ(played.level, levels[seat]);
    EXPECT_EQ(played.card.filled, advisor::kAllFilled);
    EXPECT_EQ(played.turns.size(), static_cast<std::size_t>(kRows));
    advisor::Random alone = advisor::gameRandom(kSeed, seat);
    EXPECT_EQ(match.total(static_cast<int>(seat)),
              advisor::playGame(advisor::ComputerPlayer(wholeTable(), levels[seat]), alone));
  }

  const Match fewer = playedMatch({Level::kBeginner}, kSeed);
  for (int turn = 0; turn < kRows; ++turn) {
    const auto& a = match.seats()[0].turns[static_cast<std::size_t>(turn)];
    const auto& b = fewer.seats()[0].turns[static_cast<std::size_t>(turn)];
    EXPECT_EQ(a.rolls, b.rolls) << "turn " << turn;
    EXPECT_EQ(a.row, b.row) << "turn " << turn;
  }
  EXPECT_NE(playedMatch({Level::kBeginner}, kSeed + 1).seats()[0].turns.front().rolls,
            fewer.seats()[0].turns.front().rolls);
}

// The totals as far as each computer player's turns are shown, the whole
// match among them, highest first, each place one more than the number of
// totals above it.
TEST(Match, StandingsRankTheTurnsShown) {
  const Match match = playedMatch({Level::kBeginner, Level::kCasual, Level::kPerfect}, 11);
  const std::vector<int> whole(3, kRows);
  for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(rules::grandTotal(match.cardAfter(seat, kRows)), match.total(seat));
  for (const std::vector<int>& shown : {whole, std::vector<int>{kRows, 5, 0}, std::vector<int>{7}}) {
    for (const int player : {0, match.total(1), 400}) {
      SCOPED_TRACE(testing::Message() << "player " << player << ", shown " << shown.size() << " " << shown[0]);
      const auto standings = match.standings(player, shown);
      ASSERT_EQ(standings.size(), 4U);
      for (std::size_t i = 0; i < standings.size(); ++i) {
        const int seat = standings[i].seat;
        const int turns =
            seat >= 0 && static_cast<std::size_t>(seat) < shown.size() ? shown[static_cast<std::size_t>(seat)] : 0;
        const int total = seat < 0 ? player : rules::grandTotal(match.cardAfter(seat, turns));
        EXPECT_EQ(standings[i].total, total);
        int above = 0;
        for (const auto& other : standings) above += other.total > total ? 1 : 0;
        EXPECT_EQ(standings[i].place, above + 1);
        if (i > 0) {
          EXPECT_LE(standings[i].total, standings[i - 1].total);
        }
      }
    }
  }
}

TEST(Match, EqualTotalsSharePlaceAndThePlayerLeadsThem) {
  const Match match({Level::kPerfect, Level::kPerfect}, 7);
  const auto standings = match.standings(0, {0, 0});
  ASSERT_EQ(standings.size(), 3U);
  EXPECT_EQ(standings[0].seat, -1);
  for (const auto& s : standings) EXPECT_EQ(s.place, 1);
  const auto behind = match.standings(-1, {});
  EXPECT_EQ(behind.back().seat, -1);
  EXPECT_EQ(behind.back().place, 3);
  EXPECT_TRUE(Match().empty());
  EXPECT_EQ(Match().turnsPlayed(), 0);
}

}  // namespace
}  // namespace korvex
