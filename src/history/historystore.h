#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "game/gamerecord.h"
#include "history/summary.h"

// The player's history: one SQLite database of every game played, written a
// transaction an event. Every connection is its own object, for the thread
// that made it.
namespace korvex::history {

inline constexpr int kSchemaVersion = 3;

class HistoryStore {
 public:
  // Opens the database at `path`, made with its folder if missing, readable
  // by the player alone. A file that is not a readable database is set aside
  // under a dated name and a new one started. A write waits up to
  // `busyMs` for another copy of the game to finish its own.
  explicit HistoryStore(const QString& path, int busyMs = 5000);
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  // Whether the database opened and is of a version this program reads.
  bool usable() const { return usable_; }
  // The first thing that failed, if anything did.
  const std::optional<QString>& problem() const { return problem_; }
  // Where a damaged file was set aside at opening, if one was.
  const QString& setAside() const { return setAside_; }

  // Stores the game, replacing what was stored of it. False, with the
  // problem set, when it could not.
  bool save(const GameRecord& game);
  // Adds the games not stored yet, by id; a stored game stays as it is.
  // Returns how many were added, or nothing when the database failed.
  std::optional<int> merge(const std::vector<GameRecord>& games);

  // Every game, oldest first; or with `id`, that game alone if it is kept.
  std::vector<GameRecord> games(const std::optional<std::string>& id = std::nullopt);
  // The figures of every game, oldest first, for the statistics.
  std::vector<GameSummary> summaries();

  // Keeps what the analysis of finished games found, by game id, in one
  // transaction; a game saved again loses it, to be analysed afresh.
  bool saveAnalyses(const std::vector<std::pair<std::string, AnalysisFigures>>& found);

  bool keepRecord();
  bool setKeepRecord(bool keep);
  // Deletes every game; the setting stays.
  bool clear();

 private:
  bool open();
  bool migrate();
  bool saveIn(const GameRecord& game, QString& why);
  bool fail(const QString& what);

  QString path_;
  int busyMs_;
  QString connection_;
  bool usable_ = false;
  std::optional<QString> problem_;
  QString setAside_;
};

}  // namespace korvex::history
