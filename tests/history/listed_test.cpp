// The statistics' list of games as the history gives it: the keys of a
// period's games in the order asked, against the records sorted here, and
// the games read a page at a time as they are shown.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

#include "games.h"
#include "stored.h"
#include "history/historystore.h"
#include "history/listedgames.h"

namespace korvex::history {
namespace {

// 120 games over two months, some started at the same second, some with a
// place on the high-score list.
std::vector<GameRecord> someGames() {
  std::mt19937 random(23);
  std::vector<GameRecord> games;
  for (int n = 0; n < 120; ++n) {
    char started[32];
    std::snprintf(started, sizeof started, "2026-%02d-%02dT%02d:00:00Z", 3 + n / 60, 1 + n / 3 % 20, n / 3 % 24);
    GameRecord g = test::randomGame(random, n % 5 == 0 ? n % kRows : kRows, "g" + std::to_string(n), started);
    if (n % 3 == 1) g.place = n % 10 + 1;
    games.push_back(std::move(g));
  }
  return games;
}

// The list's text of a game's computer players, none without any.
std::optional<std::string> playersOf(const GameRecord& g) {
  if (g.opponents.empty()) return std::nullopt;
  std::string text;
  for (const OpponentResult& o : g.opponents) {
    text += (text.empty() ? "" : ", ") + o.name + " (" + o.level + "): " + std::to_string(o.total);
  }
  return text;
}

// The player's place and the players in all, as the list writes them.
std::pair<int, int> placeOf(const GameRecord& g) {
  const auto higher = std::count_if(g.opponents.begin(), g.opponents.end(),
                                    [&g](const OpponentResult& o) { return o.total > g.total; });
  return {static_cast<int>(higher) + 1, static_cast<int>(g.opponents.size()) + 1};
}

TEST(Listed, TheGamesOfAPeriodComeInTheOrderAsked) {
  const std::vector<GameRecord> games = someGames();
  QTemporaryDir dir;
  HistoryStore store(dir.filePath(QStringLiteral("h.sqlite")));
  ASSERT_EQ(store.merge(games), static_cast<int>(games.size()));
  const std::string monthAgo = "2026-04-10T00:00:00Z";

  // Whether game a comes before game b, ascending, in each order: games
  // equal in it by their start, then the order they were stored.
  const auto before = [&games](GameOrder order, std::size_t a, std::size_t b) {
    const GameRecord& x = games[a];
    const GameRecord& y = games[b];
    const auto then = [&](auto kx, auto ky) { return std::tie(kx, x.started, a) < std::tie(ky, y.started, b); };
    switch (order) {
      case GameOrder::kTotal:
        return then(x.total, y.total);
      case GameOrder::kPlace:
        return then(x.place, y.place);
      case GameOrder::kFinished:
        return then(x.finished, y.finished);
      case GameOrder::kOpponents:
        return then(playersOf(x), playersOf(y));
      case GameOrder::kPlaceAmong:
        return then(placeOf(x), placeOf(y));
      case GameOrder::kStarted:
        break;
    }
    return then(0, 0);
  };
  for (const Period period : {Period::kAll, Period::kLast30Days, Period::kLast100Games}) {
    std::vector<std::size_t> chosen(games.size());
    std::iota(chosen.begin(), chosen.end(), std::size_t{0});
    if (period == Period::kLast100Games) chosen.erase(chosen.begin(), chosen.end() - 100);
    if (period == Period::kLast30Days) {
      std::erase_if(chosen, [&](std::size_t n) { return games[n].started < monthAgo; });
      ASSERT_FALSE(chosen.empty());
      ASSERT_LT(chosen.size(), games.size());
    }
    for (const GameOrder order : {GameOrder::kStarted, GameOrder::kTotal, GameOrder::kPlace, GameOrder::kFinished,
                                  GameOrder::kOpponents, GameOrder::kPlaceAmong}) {
      std::sort(chosen.begin(), chosen.end(), [&](std::size_t a, std::size_t b) { return before(order, a, b); });
      std::vector<std::string> ascending;
      for (const std::size_t n : chosen) ascending.push_back(games[n].id);
      for (const bool descending : {false, true}) {
        SCOPED_TRACE(testing::Message() << "period " << static_cast<int>(period) << ", order "
                                        << static_cast<int>(order) << (descending ? ", descending" : ""));
        std::vector<std::string> listed;
        for (const std::optional<GameSummary>& g : store.summaries(store.listed(period, monthAgo, order, descending))) {
          ASSERT_TRUE(g);
          listed.push_back(g->id);
        }
        std::vector<std::string> expected = ascending;
        if (descending) std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
      }
    }
  }
}

// Shown in order and back, each page is read once while it is among the
// last few shown; a game deleted meanwhile reads as none, the rest as kept.
TEST(Listed, GamesAreReadAPageAtATimeAsShown) {
  const std::vector<GameRecord> games = someGames();
  QTemporaryDir dir;
  HistoryStore store(dir.filePath(QStringLiteral("h.sqlite")));
  ASSERT_EQ(store.merge(games), static_cast<int>(games.size()));
  const std::vector<GameSummary> every = test::everySummary(store);
  const std::vector<GameKey> keys = store.listed(Period::kAll, {}, GameOrder::kStarted, false);
  std::vector<std::size_t> asked;
  const auto read = [&](std::span<const GameKey> page) {
    asked.push_back(page.size());
    return store.summaries(page);
  };
  ListedGames listed(keys, read);
  ASSERT_EQ(listed.size(), games.size());
  const auto shows = [&](ListedGames& list, std::size_t row) {
    const std::optional<GameSummary>& g = list.at(row);
    return g && g->id == every[row].id && g->total == every[row].total && g->opponents == every[row].opponents;
  };
  for (std::size_t row = 0; row < games.size(); ++row) EXPECT_TRUE(shows(listed, row)) << row;
  for (std::size_t row = games.size(); row-- > 0;) EXPECT_TRUE(shows(listed, row)) << row;
  EXPECT_EQ(asked, (std::vector<std::size_t>{ListedGames::kPageRows, games.size() - ListedGames::kPageRows}));

  ASSERT_TRUE(store.deleteGame(games[100].id));
  EXPECT_EQ(store.listed(Period::kAll, {}, GameOrder::kStarted, false).size(), games.size() - 1);
  ListedGames stale(keys, read);
  for (std::size_t row = 0; row < games.size(); ++row) {
    if (row == 100) {
      EXPECT_FALSE(stale.at(row));
    } else {
      EXPECT_TRUE(shows(stale, row)) << row;
    }
  }
}

}  // namespace
}  // namespace korvex::history
