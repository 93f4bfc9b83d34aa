/*
 * Makes the figures of a period from counts gathered beforehand. Totals reach spreadOf grouped as
 * pairs of total and games, lowest first; those of the last 10 and 100 games are cut from the end
 * of the list by age and grouped the same way. statisticsOf puts the parts together and moves the
 * lists out of its own copy of the counts once the moving means are made.
 */
#include "history/statistics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "scoring/rules.h"

namespace korvex::history {

namespace {

// The mean of each value and the nine before it, fewer at the start.
template <class T>
std::vector<double> movingMeanOf(const std::vector<T>& values) {
  std::vector<double> means;
  means.reserve(values.size());
  double window = 0.0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    window += values[i];
    // Keeps a running sum of ten: at index 10 the value at 0 leaves, so 1 to 10 remain.
    if (i >= 10) window -= values[i - 10];
    means.push_back(window / static_cast<double>(std::min<std::size_t>(i + 1, 10)));
  }
  return means;
}

// Of totals given as each total made and the games that made it, lowest first.
Spread spreadOf(const std::vector<std::pair<int, int>>& gamesByTotal) {
  Spread s;
  long long sum = 0;
  for (const auto& [total, games] : gamesByTotal) {
    s.games += games;
    sum += static_cast<long long>(total) * games;
  }
  // Leaves every figure at 0 and keeps the divisions and back() below from an empty list.
  if (s.games == 0) return s;
  const double n = s.games;
  s.mean = static_cast<double>(sum) / n;
  double squares = 0.0;
  for (const auto& [total, games] : gamesByTotal) squares += games * (total - s.mean) * (total - s.mean);
  s.sd = s.games > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
  // The totals at the middle place, or the two either side of it.
  const int upper = s.games / 2;
  // Places count from 0. With 200 made twice and 230 twice, upper is 2 and lower is 1; place 1
  // falls in the 200s, place 2 in the 230s, and the median is 215.
  const int lower = s.games % 2 ? upper : upper - 1;
  int before = 0;
  std::optional<int> atLower;
  for (const auto& [total, games] : gamesByTotal) {
    if (!atLower && lower < before + games) atLower = total;
    if (upper < before + games) {
      s.median = (*atLower + total) / 2.0;
      break;
    }
    before += games;
  }
  s.best = gamesByTotal.back().first;
  return s;
}

Spread spreadOfLast(const std::vector<int>& totals, std::size_t count) {
  std::vector<int> last(totals.end() - static_cast<std::ptrdiff_t>(std::min(count, totals.size())), totals.end());
  std::sort(last.begin(), last.end());
  std::vector<std::pair<int, int>> gamesByTotal;
  for (const int total : last) {
    // Sorting has put equal totals side by side, so comparing with the last pair is enough.
    if (gamesByTotal.empty() || gamesByTotal.back().first != total) gamesByTotal.emplace_back(total, 0);
    ++gamesByTotal.back().second;
  }
  return spreadOf(gamesByTotal);
}

}  // namespace

// Worked out from the totals, not read from the place kept in the summary.
int placeAmong(const GameSummary& game) { return rules::place(game.total, game.opponents, &OpponentResult::total); }

Statistics statisticsOf(Counts counts) {
  Statistics s;
  s.all = spreadOf(counts.gamesByTotal);
  s.last10 = spreadOfLast(counts.totals, 10);
  s.last100 = spreadOfLast(counts.totals, 100);
  for (Counts::Level& level : counts.levels) {
    LevelResults& r = level.results;
    // Divides by games and met, so a level listed in the counts needs at least one of each.
    r.meanPlace = static_cast<double>(level.places) / level.games;
    r.winRate = static_cast<double>(r.won) / r.met;
    s.levels.push_back(std::move(r));
  }
  s.movingMean = movingMeanOf(counts.totals);
  s.movingLost = movingMeanOf(counts.lost);
  s.totals = std::move(counts.totals);
  s.lost = std::move(counts.lost);
  if (s.all.games == 0) return s;

  const double n = s.all.games;
  s.bonusRate = counts.bonuses / n;
  for (std::size_t row = 0; row < kRows; ++row) {
    const auto [withPoints, points] = counts.rows[row];
    // A finished game fills every row, so games without points in a row scratched it; they count
    // as 0 in the mean.
    s.rows[row] = {withPoints, s.all.games - withPoints, points / n};
  }
  s.fiveEqual = s.rows[kKorvex].withPoints;
  // The best total sets the number of bins: 234 gives 24, and falls in the last, bin 23.
  s.histogram.assign(static_cast<std::size_t>(s.all.best / kBinWidth) + 1, 0);
  for (const auto& [total, games] : counts.gamesByTotal)
    s.histogram[static_cast<std::size_t>(total / kBinWidth)] += games;
  return s;
}

}  // namespace korvex::history
