/*
 * Works out the statistics of a run of games. inPeriod picks the run as a view into the caller's
 * vector, which must outlive it unchanged; computeStatistics then gathers sums and lists in one
 * pass over the finished games and derives means, spreads and bins from them. The games have to be
 * oldest first, as the period, the last 10 or 100 and the moving means all go by position.
 */
#include "history/statistics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "scoring/rules.h"

namespace korvex::history {

namespace {

// The mean of each value and the nine before it, fewer at the start.
template <class T>
std::vector<double> movingMeanOf(const std::vector<T>& values) {
  std::vector<double> means;
  double window = 0.0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    window += values[i];
    // From the eleventh value on, the one ten places back leaves the sum: adding values[10] drops
    // values[0].
    if (i >= 10) window -= values[i - 10];
    means.push_back(window / static_cast<double>(std::min<std::size_t>(i + 1, 10)));
  }
  return means;
}

// Takes a copy because it sorts, while the caller's totals must keep the order of play.
Spread spreadOf(std::vector<int> totals) {
  Spread s;
  s.games = static_cast<int>(totals.size());
  if (totals.empty()) return s;
  const double n = static_cast<double>(totals.size());
  s.mean = std::accumulate(totals.begin(), totals.end(), 0.0) / n;
  double squares = 0.0;
  for (const int t : totals) squares += (t - s.mean) * (t - s.mean);
  s.sd = totals.size() > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
  std::sort(totals.begin(), totals.end());
  const std::size_t half = totals.size() / 2;
  // An even count has two middle totals: 180, 200, 210, 250 give 205. Dividing by 2.0 keeps a
  // half.
  s.median = totals.size() % 2 ? totals[half] : (totals[half - 1] + totals[half]) / 2.0;
  s.best = totals.back();
  return s;
}

std::vector<int> lastOf(const std::vector<int>& totals, std::size_t count) {
  return {totals.end() - static_cast<std::ptrdiff_t>(std::min(count, totals.size())), totals.end()};
}

}  // namespace

std::span<const GameSummary> inPeriod(const std::vector<GameSummary>& games, Period period,
                                      const std::string& monthAgo) {
  const std::span<const GameSummary> all(games);
  switch (period) {
    case Period::kAll:
      return all;
    case Period::kLast100Games:
      return all.last(std::min<std::size_t>(100, games.size()));
    case Period::kLast30Days:
      break;
  }
  // ISO 8601 times in UTC order as text does, and the games are in that order.
  const auto recent =
      std::partition_point(games.begin(), games.end(), [&](const GameSummary& g) { return g.started < monthAgo; });
  // A game begun exactly at `monthAgo` is included. If all are older, the span is empty.
  return all.subspan(static_cast<std::size_t>(recent - games.begin()));
}

int placeAmong(const GameSummary& game) { return rules::place(game.total, game.opponents, &OpponentResult::total); }

namespace {

std::vector<LevelResults> resultsByLevel(std::span<const GameSummary> games) {
  struct Tally {
    LevelResults results;
    int games = 0;
    int places = 0;
  };
  std::map<std::string, Tally> levels;
  for (const GameSummary& g : games) {
    if (!g.finished) continue;
    const int place = placeAmong(g);
    std::set<std::string> present;
    for (const OpponentResult& o : g.opponents) {
      Tally& tally = levels[o.level];
      LevelResults& r = tally.results;
      r.level = o.level;
      ++r.met;
      ++(o.total < g.total ? r.won : o.total == g.total ? r.tied : r.lost);
      // Each opponent counts in `met`, but a game counts once for its level. Coming second against
      // two of one level adds 2 to met, 1 to games and 2 to places.
      if (!present.insert(o.level).second) continue;
      ++tally.games;
      tally.places += place;
    }
  }
  std::vector<LevelResults> results;
  for (auto& [level, tally] : levels) {
    // A level gets its tally only when an opponent of it is met, so neither divisor is 0.
    tally.results.meanPlace = static_cast<double>(tally.places) / tally.games;
    tally.results.winRate = static_cast<double>(tally.results.won) / tally.results.met;
    results.push_back(tally.results);
  }
  return results;
}

}  // namespace

Statistics computeStatistics(std::span<const GameSummary> games) {
  Statistics s;
  std::array<int, kRows> rowSums{};
  int bonuses = 0;
  for (const GameSummary& g : games) {
    if (!g.finished) continue;
    s.totals.push_back(g.total);
    if (g.bonus > 0) ++bonuses;
    for (std::size_t row = 0; row < kRows; ++row) {
      // A row without a value counts as 0, and so as scratched.
      const int points = g.points[row].value_or(0);
      rowSums[row] += points;
      ++(points > 0 ? s.rows[row].withPoints : s.rows[row].scratched);
    }
    if (g.points[kKorvex].value_or(0) > 0) ++s.fiveEqual;
    if (g.analysis) s.lost.push_back(g.analysis->lost);
  }
  s.movingLost = movingMeanOf(s.lost);
  s.levels = resultsByLevel(games);
  s.all = spreadOf(s.totals);
  s.last10 = spreadOf(lastOf(s.totals, 10));
  s.last100 = spreadOf(lastOf(s.totals, 100));
  // The divisions below need at least one game.
  if (s.totals.empty()) return s;

  const double n = static_cast<double>(s.totals.size());
  s.bonusRate = bonuses / n;
  for (std::size_t row = 0; row < kRows; ++row) s.rows[row].meanPoints = rowSums[row] / n;
  // The best total sets the number of bins: 237 needs bins 0 to 23, so 24, and lands in the last.
  s.histogram.assign(static_cast<std::size_t>(s.all.best / kBinWidth) + 1, 0);
  for (const int total : s.totals) ++s.histogram[static_cast<std::size_t>(total / kBinWidth)];
  s.movingMean = movingMeanOf(s.totals);
  return s;
}

}  // namespace korvex::history
