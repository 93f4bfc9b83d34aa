// The statistics of a generated history against figures worked out here
// another way: from the records themselves, by sorting and counting.
#include "history/statistics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

#include "advisor/analysis.h"
#include "advisor/tablecache.h"
#include "games.h"
#include "stored.h"
#include "history/analyst.h"
#include "history/historystore.h"

namespace korvex::history {
namespace {

// Every period is checked over the same stored history. The games of the period are picked out
// here by date or position, the figures are worked out from them in plain loops, and the store's
// answer has to agree. The fixed seed makes every run see the same games.
TEST(Statistics, MatchFiguresWorkedOutFromTheRecords) {
  std::mt19937 random(11);
  std::vector<GameRecord> games;
  for (int n = 0; n < 240; ++n) {
    // Each seventh game stops short of kRows turns, the first of them with no turn at all, so that
    // unfinished games lie within every period and have to be left out of the figures.
    const int turns = n % 7 == 0 ? n % kRows : kRows;
    char started[32];
    // Start times rise with n, and days stop at 28 so that each date exists in its month. Game 0
    // starts on 2026-01-01 at 00:00 and game 239 on 2026-09-16 at 23:00. The index comparisons
    // below and the choice of the last 100 games rely on this order.
    std::snprintf(started, sizeof started, "2026-%02d-%02dT%02d:00:00Z", 1 + n / 28, 1 + n % 28, n % 24);
    games.push_back(test::randomGame(random, turns, "g" + std::to_string(n), started));
  }
  QTemporaryDir dir;
  HistoryStore store(dir.filePath(QStringLiteral("h.sqlite")));
  ASSERT_EQ(store.merge(games), static_cast<int>(games.size()));
  const std::vector<GameSummary> summaries = test::everySummary(store);
  ASSERT_EQ(summaries.size(), games.size());
  // The computer players of each game, read with their names.
  for (std::size_t n = 0; n < games.size(); ++n) EXPECT_EQ(summaries[n].opponents, games[n].opponents) << n;

  for (const auto period : {Period::kAll, Period::kLast30Days, Period::kLast100Games}) {
    // The start of the 30 days is handed to the store, so the result does not hang on today's
    // date. Times of this one format compare as text in time order: month 8 begins at n = 196,
    // which leaves 44 games, 37 of them finished.
    const std::string monthAgo = "2026-08-01T00:00:00Z";
    std::vector<GameRecord> chosen;
    for (std::size_t n = 0; n < games.size(); ++n) {
      // The last 100 games are counted before unfinished ones are dropped. They are n = 140 to
      // 239, and 15 of those stopped short, so the figures of that period rest on 85 games.
      const bool in = period == Period::kAll || (period == Period::kLast30Days && games[n].started >= monthAgo) ||
                      (period == Period::kLast100Games && n >= games.size() - 100);
      if (in) chosen.push_back(games[n]);
    }
    const Statistics s = store.statistics(period, monthAgo);

    std::vector<int> totals;
    int bonuses = 0;
    int fiveEqual = 0;
    std::array<int, kRows> withPoints{}, zero{}, sums{};
    // Of each level: its players met, won, tied and lost against, the games
    // it played and the player's places in those.
    std::map<std::string, std::array<int, 6>> levels;
    for (const GameRecord& g : chosen) {
      if (!g.finished) continue;
      totals.push_back(g.total);
      bonuses += g.bonus == 35;
      for (const Turn& t : g.turns) {
        // An entry is optional, and reading it unchecked here relies on each turn of a finished
        // game having one.
        sums[*t.entry] += t.points;
        ++(t.points ? withPoints : zero)[*t.entry];
        // Only fifty points in this row count as five equal; a zero entered there is a scratched
        // row.
        fiveEqual += *t.entry == kKorvex && t.points == 50;
      }
      std::vector<int> all{g.total};
      for (const OpponentResult& o : g.opponents) all.push_back(o.total);
      std::sort(all.begin(), all.end(), std::greater<>());
      // The search stops at the first equal total, so tied players share the better place. A
      // player with 200 against 250, 200 and 180 is second.
      const int place = static_cast<int>(std::find(all.begin(), all.end(), g.total) - all.begin()) + 1;
      std::set<std::string> present;
      for (const OpponentResult& o : g.opponents) {
        std::array<int, 6>& level = levels[o.level];
        ++level[0];
        ++level[o.total < g.total ? 1 : o.total == g.total ? 2 : 3];
        // The insertion succeeds only for the first player of a level in this game. Two players of
        // one level thus add two to those met, but one game and one place to the mean.
        if (present.insert(o.level).second) {
          ++level[4];
          level[5] += place;
        }
      }
    }
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(s.totals, totals);
    // The number of levels is compared before the lookups below, since looking up an unknown level
    // in the map would add an empty one. Such a level would then fail on its counts.
    ASSERT_EQ(s.levels.size(), levels.size());
    for (const LevelResults& r : s.levels) {
      SCOPED_TRACE(r.level);
      const std::array<int, 6>& level = levels[r.level];
      EXPECT_EQ((std::array{r.met, r.won, r.tied, r.lost}), (std::array{level[0], level[1], level[2], level[3]}));
      EXPECT_DOUBLE_EQ(r.meanPlace, level[5] / static_cast<double>(level[4]));
      EXPECT_DOUBLE_EQ(r.winRate, level[1] / static_cast<double>(level[0]));
    }
    // The last ten are finished games of the period, or all of them when there are fewer. The type
    // is spelled out because the literal and the signed size differ in type.
    const std::vector<int> last10(totals.end() - std::min<long>(10, std::ssize(totals)), totals.end());
    for (const auto& [spread, from] : {std::pair{s.all, totals}, std::pair{s.last10, last10}}) {
      std::vector<int> sorted = from;
      std::sort(sorted.begin(), sorted.end());
      const double n = static_cast<double>(sorted.size());
      double mean = 0;
      for (const int t : sorted) mean += t / n;
      double variance = 0;
      // The divisor is n - 1, the spread of a sample, so this needs at least two games. The case
      // of a single game has its own test at the end.
      for (const int t : sorted) variance += (t - mean) * (t - mean) / (n - 1);
      // With an even count the median is the mean of the middle two: of four sorted totals, those
      // at indices 1 and 2.
      const double median = sorted.size() % 2 ? sorted[sorted.size() / 2]
                                              : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2.0;
      EXPECT_EQ(spread.games, static_cast<int>(n));
      EXPECT_NEAR(spread.mean, mean, 1e-9);
      EXPECT_NEAR(spread.sd, std::sqrt(variance), 1e-9);
      EXPECT_DOUBLE_EQ(spread.median, median);
      EXPECT_EQ(spread.best, sorted.back());
    }
    // This too counts finished games within the period: 100 of the 205 in the whole history, but
    // only 85 for the last 100 games.
    EXPECT_EQ(s.last100.games, std::min<int>(100, static_cast<int>(totals.size())));
    EXPECT_NEAR(s.bonusRate, bonuses / static_cast<double>(totals.size()), 1e-12);
    EXPECT_EQ(s.fiveEqual, fiveEqual);
    for (std::size_t row = 0; row < kRows; ++row) {
      EXPECT_EQ(s.rows[row].withPoints, withPoints[row]) << row;
      EXPECT_EQ(s.rows[row].scratched, zero[row]) << row;
      // The mean is over all finished games, so a scratched row pulls it down as a zero instead of
      // being left out.
      EXPECT_NEAR(s.rows[row].meanPoints, sums[row] / static_cast<double>(totals.size()), 1e-9) << row;
    }
    int binned = 0;
    for (std::size_t bin = 0; bin < s.histogram.size(); ++bin) {
      // Each bin is ten points wide and includes its lower end: 40 to 49 fall into bin 4. The sum
      // checked after the loop shows that no total lies beyond the last bin.
      const auto count = std::count_if(totals.begin(), totals.end(), [&](int t) {
        return t >= static_cast<int>(bin) * 10 && t < static_cast<int>(bin) * 10 + 10;
      });
      EXPECT_EQ(s.histogram[bin], count) << bin;
      binned += s.histogram[bin];
    }
    EXPECT_EQ(binned, static_cast<int>(totals.size()));
    ASSERT_EQ(s.movingMean.size(), totals.size());
    for (std::size_t i = 0; i < totals.size(); i += 7) {
      // The window is the ten games ending at i, or fewer at the start: at i = 7 it holds games 0
      // to 7, at i = 14 games 5 to 14.
      const std::size_t from = i >= 9 ? i - 9 : 0;
      double mean = 0;
      for (std::size_t k = from; k <= i; ++k) mean += totals[k];
      EXPECT_NEAR(s.movingMean[i], mean / static_cast<double>(i - from + 1), 1e-9) << i;
    }
  }
}

// The analyst works out every finished game not analysed yet, as the
// advisor's own analysis of it, and the statistics follow the points given away.
TEST(Statistics, TheAnalystAnalysesEveryFinishedGameOnce) {
  std::mt19937 random(13);
  std::vector<GameRecord> games;
  for (int n = 0; n < 6; ++n) {
    // Game 2 gets five turns only and is the one the analyst must pass over, hence five done in
    // the last report.
    games.push_back(test::randomGame(random, n == 2 ? 5 : kRows, "a" + std::to_string(n),
                                     "2026-12-0" + std::to_string(n + 1) + "T10:00:00Z"));
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("h.sqlite"));
  HistoryStore(path).merge(games);
  std::vector<std::pair<int, int>> told;
  std::mutex mutex;
  // The callback may run on the analyst's thread while this one polls, so both take the mutex. No
  // games left in the latest report means the work is done.
  const auto finished = [&] {
    const std::lock_guard lock(mutex);
    return !told.empty() && told.back().second == 0;
  };
  {
    Analyst analyst(path, dir.filePath(QStringLiteral("cache")).toStdString(), [&](const AnalysisProgress& p) {
      const std::lock_guard lock(mutex);
      told.emplace_back(p.done, p.left);
    });
    // Waits a minute at most. Once the scope closes, the reports are read without the lock, which
    // relies on the analyst's destructor letting no callback run after it.
    for (int waited = 0; waited < 600 && !finished(); ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), std::pair(5, 0));

  const advisor::Advisor advisor(
      *advisor::loadOrSolve(dir.filePath(QStringLiteral("cache")).toStdString(), rules::kGameRules));
  HistoryStore store(path);
  const std::vector<GameSummary> summaries = test::everySummary(store);
  std::vector<double> lost;
  // The choices after a roll that cost a mistake's worth or more, to practise.
  std::vector<PracticeItem> mistakes;
  for (std::size_t n = 0; n < games.size(); ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(summaries[n].analysis.has_value(), games[n].finished);
    if (!games[n].finished) continue;
    const advisor::GameAnalysis a = advisor::analyse(advisor, games[n]);
    EXPECT_NEAR(summaries[n].analysis->lost, a.lost, 1e-9);
    EXPECT_NEAR(summaries[n].analysis->luck, a.luck, 1e-9);
    EXPECT_EQ(summaries[n].analysis->choices, static_cast<int>(a.choices.size()));
    lost.push_back(a.lost);
    for (const advisor::Choice& c : a.choices) {
      // The list is compared as a whole with the store's, so its order matters: by game, then by
      // choice within the game. A cost exactly at the threshold counts.
      if (c.cost >= advisor::kMistakeFrom && c.roll > 0) mistakes.push_back({games[n].id, {c.turn, c.roll}, {}});
    }
  }
  EXPECT_FALSE(mistakes.empty());
  EXPECT_EQ(store.practice(), mistakes);
  const Statistics s = store.statistics(Period::kAll, {});
  EXPECT_EQ(s.lost.size(), lost.size());
  for (std::size_t n = 0; n < lost.size(); ++n) EXPECT_NEAR(s.lost[n], lost[n], 1e-9);
  // Five games do not yet fill the window, so the last moving value is the plain mean of them all.
  EXPECT_NEAR(s.movingLost.back(), std::accumulate(lost.begin(), lost.end(), 0.0) / static_cast<double>(lost.size()),
              1e-9);

  told.clear();
  {
    // Nobody waits for this analyst before it is destroyed, and it must still have reported
    // exactly once, with nothing done and nothing left.
    Analyst again(path, dir.filePath(QStringLiteral("cache")).toStdString(),
                  [&](const AnalysisProgress& p) { told.emplace_back(p.done, p.left); });
  }
  EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 0}}));
}

// A record the file holds that is no game, and a history that cannot be
// written: the analyst says so at its end, and ends.
TEST(Statistics, TheAnalystAlwaysEndsWithAReport) {
  std::mt19937 random(17);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("h.sqlite"));
  HistoryStore(path).merge({test::randomGame(random, kRows, "good", "2026-12-01T10:00:00Z"),
                            test::randomGame(random, kRows, "bad", "2026-12-02T10:00:00Z")});
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    // A hold for a roll that never came: read unchecked, it indexed past the end.
    ASSERT_TRUE(
        QSqlQuery(db).exec(QStringLiteral("UPDATE turns SET rolls = '12345', holds = '1,2,3' WHERE turn = 1 AND game = "
                                          "(SELECT id FROM games WHERE uid = 'bad')")));
    db.close();
  }
  // Qt wants a connection removed only after the last object using it is gone, so this comes after
  // the scope that held it.
  QSqlDatabase::removeDatabase(QStringLiteral("damage"));
  const auto analyse = [&] {
    std::vector<AnalysisProgress> told;
    // A default stop token can never ask for a stop, so the run has to come to its end by itself.
    analyseWaitingGames(
        path, dir.filePath(QStringLiteral("cache")).toStdString(),
        [&told](const AnalysisProgress& p) { told.push_back(p); }, std::stop_token());
    return told;
  };
  std::vector<AnalysisProgress> told = analyse();
  ASSERT_FALSE(told.empty());
  ASSERT_TRUE(told.back().ended);
  ASSERT_TRUE(told.back().problem);
  EXPECT_NE(told.back().problem->find("game bad cannot be analysed"), std::string::npos) << *told.back().problem;
  // The bad game did not keep the good one from being analysed: of the two, one is still waiting.
  EXPECT_EQ(HistoryStore(path).unanalysedCount(), 1);

  // A new game gives the analyst a result to write. The bad game is still waiting too, yet the
  // last report has to name the failed write.
  HistoryStore(path).merge({test::randomGame(random, kRows, "later", "2026-12-03T10:00:00Z")});
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
  told = analyse();
  ::chmod(QFile::encodeName(path).constData(), 0644);
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(told.back().ended);
  ASSERT_TRUE(told.back().problem);
  EXPECT_NE(told.back().problem->find("cannot write"), std::string::npos) << *told.back().problem;
}

// Each computer player is won, tied or lost against; the player's place counts
// once a game for each level present, behind every higher total.
TEST(Statistics, ResultsAgainstTheComputerByLevel) {
  const auto game = [](const char* id, bool finished, int total, std::vector<OpponentResult> opponents) {
    return GameRecord{.id = id,
                      .started = std::string("2026-05-0") + id + "T10:00:00Z",
                      .finished = finished,
                      .total = total,
                      .opponents = std::move(opponents)};
  };
  QTemporaryDir dir;
  HistoryStore store(dir.filePath(QStringLiteral("h.sqlite")));
  // Against "good", game 1 brings a win over 180 and a loss to 201, and game 2 a tie at 250. Game
  // 3 is unfinished and counts nowhere; game 4 has nobody to count.
  ASSERT_EQ(store.merge({
                game("1", true, 200, {{"", "good", 180}, {"", "perfect", 250}, {"", "good", 201}}),
                game("2", true, 250, {{"", "good", 250}}),
                game("3", false, 10, {{"", "good", 300}}),
                game("4", true, 300, {}),
            }),
            4);
  const std::vector<LevelResults> levels = store.statistics(Period::kAll, {}).levels;
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].level, "good");
  EXPECT_EQ((std::array{levels[0].met, levels[0].won, levels[0].tied, levels[0].lost}), (std::array{3, 1, 1, 1}));
  // In game 1 the player is third, behind 250 and 201; in game 2 the tie gives first place. The
  // win rate below is per player met, not per game.
  EXPECT_DOUBLE_EQ(levels[0].meanPlace, (3.0 + 1.0) / 2.0);
  EXPECT_DOUBLE_EQ(levels[0].winRate, 1.0 / 3.0);
  EXPECT_EQ(levels[1].level, "perfect");
  EXPECT_EQ((std::array{levels[1].met, levels[1].won, levels[1].tied, levels[1].lost}), (std::array{1, 0, 0, 1}));
  EXPECT_DOUBLE_EQ(levels[1].meanPlace, 3.0);
  EXPECT_DOUBLE_EQ(levels[1].winRate, 0.0);
}

// The player's place in a game is found by sorting every total, highest first:
// the place of the first equal to the player's.
TEST(Statistics, ThePlayersPlaceAmongAll) {
  std::mt19937 random(17);
  // Only seven different totals are possible, which makes ties frequent, and the tables run from
  // no opponent to three.
  std::uniform_int_distribution<int> total(0, 6);
  for (int n = 0; n < 300; ++n) {
    GameSummary g{.total = total(random) * 50};
    for (int seat = n % 4; seat > 0; --seat) g.opponents.push_back({"", "good", total(random) * 50});
    std::vector<int> totals{g.total};
    for (const OpponentResult& o : g.opponents) totals.push_back(o.total);
    std::sort(totals.begin(), totals.end(), std::greater<>());
    const auto first = std::find(totals.begin(), totals.end(), g.total);
    EXPECT_EQ(placeAmong(g), static_cast<int>(first - totals.begin()) + 1) << n;
  }
  EXPECT_EQ(placeAmong(GameSummary{.total = 10}), 1);
}

TEST(Statistics, NoFinishedGameGivesEmptyFigures) {
  QTemporaryDir dir;
  HistoryStore store(dir.filePath(QStringLiteral("h.sqlite")));
  ASSERT_TRUE(store.save({.id = "a", .started = "2026-05-01T10:00:00Z", .finished = false, .total = 40}));
  const Statistics s = store.statistics(Period::kAll, {});
  EXPECT_EQ(s.all.games, 0);
  EXPECT_TRUE(s.histogram.empty());
  // Without a finished game the rate is zero, not the result of a division by zero.
  EXPECT_EQ(s.bonusRate, 0.0);
  ASSERT_TRUE(store.save({.id = "b", .started = "2026-05-02T10:00:00Z", .finished = true, .total = 40}));
  const Statistics one = store.statistics(Period::kAll, {});
  // One game has no spread to measure, and zero stands in where n - 1 would divide by zero.
  EXPECT_EQ(one.all.sd, 0.0);
  EXPECT_EQ(one.all.median, 40.0);
  // The histogram ends at the bin of the highest total: 40 belongs to bin 4, so there are five
  // bins.
  EXPECT_EQ(one.histogram, (std::vector<int>{0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace korvex::history
