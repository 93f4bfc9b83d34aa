#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "history/summary.h"

// The figures the statistics window shows, from the games of a period. Only
// finished games count in the figures; the list shows every game.
namespace korvex::history {

// The games the figures and the list are of: every game, those started in
// the last 30 days, or the last 100 started.
enum class Period { kAll, kLast30Days, kLast100Games };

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

// What the history counts of the finished games of a period, of which the
// figures are made.
struct Counts {
  std::vector<std::pair<int, int>> gamesByTotal;  // each total made and the games that made it, lowest first
  int bonuses = 0;                                // games that took the bonus
  std::array<std::pair<int, int>, kRows> rows{};  // of each row, the games it took points in and its points
  struct Level {
    LevelResults results;  // its players met, won, tied and lost against
    int games = 0;         // games the level played in
    int places = 0;        // the player's places in those, added up
  };
  std::vector<Level> levels;  // by level name
  std::vector<int> totals;    // oldest first
  std::vector<double> lost;   // of the analysed games, oldest first
};

Statistics statisticsOf(Counts counts);

}  // namespace korvex::history
