#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "history/summary.h"

// The figures the statistics window shows, from the games of a period. Only
// finished games count in the figures; the list shows every game.
namespace korvex::history {

enum class Period { kAll, kLast30Days, kLast100Games };

// The games of the period, the last of `games` (oldest first); `monthAgo`
// is the time 30 days before now (UTC, ISO 8601).
std::span<const GameSummary> inPeriod(const std::vector<GameSummary>& games, Period period,
                                      const std::string& monthAgo);

struct Spread {
  int games = 0;
  double mean = 0.0;
  double median = 0.0;
  double sd = 0.0;  // the sample standard deviation; 0 for fewer than two games
  int best = 0;
};

struct RowFigures {
  int withPoints = 0;
  int scratched = 0;  // filled with 0, from the list or by a click
  double meanPoints = 0.0;
};

// The player against the computer players of one level, in finished games.
struct LevelResults {
  std::string level;  // as the command line names it
  int met = 0;        // computer players of the level played against
  int won = 0;        // of those, the ones the player's total beat
  int tied = 0;
  int lost = 0;
  double meanPlace = 0.0;  // the player's place among all, in the games the level played
  double winRate = 0.0;    // the share of those met that the player beat, 0 .. 1
};

// The player's place among all the players of a game: 1, and one more for
// each computer player with a higher total, so that equal totals share a place.
int placeAmong(const GameSummary& game);

inline constexpr int kBinWidth = 10;

struct Statistics {
  Spread all;
  Spread last10;
  Spread last100;
  double bonusRate = 0.0;  // the share of games that took the bonus, 0 .. 1
  std::array<RowFigures, kRows> rows{};
  int fiveEqual = 0;                 // games in which five equal dice were scored
  std::vector<int> histogram;        // games by total: bin i holds i * 10 .. i * 10 + 9
  std::vector<int> totals;           // oldest first
  std::vector<double> movingMean;    // the mean of each total and the nine before it
  std::vector<double> lost;          // points given away in each analysed game, oldest first
  std::vector<double> movingLost;    // the mean of each and the nine before it
  std::vector<LevelResults> levels;  // by level name
};

Statistics computeStatistics(std::span<const GameSummary> games);
inline Statistics computeStatistics(const std::vector<GameSummary>& games) {
  return computeStatistics(std::span<const GameSummary>(games));
}

}  // namespace korvex::history
