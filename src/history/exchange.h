#pragma once

#include <QIODevice>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/gamerecord.h"

// The history's files for other programs and other machines: whole game
// records as JSON Lines, and the list of games as CSV.
namespace korvex::history {

enum class Format { kJsonLines, kCsv };

// Writes games one at a time as they come, in `format`: false once the
// device failed.
class GameWriter {
 public:
  GameWriter(QIODevice& out, Format format);
  bool write(const GameRecord& game);
  bool ok() const { return ok_; }

 private:
  bool put(const std::string& text);

  QIODevice& out_;
  Format format_;
  bool ok_ = true;
};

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

// Reads game records a line at a time, keeping no more than the line.
class RecordReader {
 public:
  explicit RecordReader(QIODevice& in) : in_(in) {}
  // The next game record, passing over blank lines and telling each line
  // that holds none to `refused` as "line N: why"; nothing at the end.
  std::optional<GameRecord> next(const std::function<void(const std::string&)>& refused);
  // The line the last record was read from.
  long line() const { return line_; }
  // Why the `nth` record read (0 for the first) was not imported, when its
  // id is kept with another game: "line N: why".
  std::string clash(std::size_t nth) const;

 private:
  // The next line, or as much of it as kLongestLine and a byte; it lasts
  // until the next read.
  QByteArray readSome();

  QIODevice& in_;
  QByteArray buffer_;
  long line_ = 0;
  std::vector<long> lines_;  // of each record read
};

// Reads every line; blank lines are passed over.
ReadGames readJsonLines(QIODevice& in);

// Whether `later` is the unfinished game `earlier` played on: the same game
// and rules, every turn of `earlier` as `later` has it, but that the last
// may have had fewer rolls and no entry yet. A finished game is played on
// by nothing.
bool playedOn(const GameRecord& earlier, const GameRecord& later);

}  // namespace korvex::history
