#pragma once

#include <QIODevice>
#include <string>
#include <vector>

#include "game/gamerecord.h"

// The history's files for other programs and other machines: whole game
// records as JSON Lines, and the list of games as CSV.
namespace korvex::history {

// False when the device failed.
bool writeJsonLines(QIODevice& out, const std::vector<GameRecord>& games);
// One line a game: id, started, ended, finished, total, bonus, place.
bool writeCsv(QIODevice& out, const std::vector<GameRecord>& games);

// A line longer than this is not a game record, and is not kept in memory.
inline constexpr qint64 kLongestLine = qint64{64} * 1024;

struct ReadGames {
  std::vector<GameRecord> games;
  std::vector<long> lines;          // the line each game was read from
  std::vector<std::string> errors;  // "line N: why", one a line that could not be read
};

// Reads every line; blank lines are passed over.
ReadGames readJsonLines(QIODevice& in);

}  // namespace korvex::history
