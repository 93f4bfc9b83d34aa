#pragma once

#include <QSqlError>
#include <QString>
#include <QVariantList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/gamerecord.h"
#include "history/historyfile.h"
#include "history/practice.h"
#include "history/statistics.h"
#include "history/summary.h"

class QSqlDatabase;
class QSqlQuery;
struct sqlite3;

// The player's history: one SQLite database of every game played, written a
// transaction an event. Every connection is its own object, for the thread
// that made it.
namespace korvex::history {

inline constexpr int kSchemaVersion = 5;
// How long a write waits for another copy of the game off the window's
// thread: an import commits every few hundred games, a statistics read is
// short, so a lock held longer than this is a failure to tell.
inline constexpr int kPatientMs = 60'000;

// Where in a game a choice was made: its turn, 1 .. 13, and the rolls taken
// before it.
struct ChoiceAt {
  int turn = 0;
  int roll = 0;

  auto operator<=>(const ChoiceAt&) const = default;
};

// What the analysis of one finished game found, by the game's id.
struct Analysed {
  std::string id;
  AnalysisFigures figures;
  std::vector<ChoiceAt> mistakes{};  // the choices to practise
};

// The history's own key of a game, by which a list reads its games.
using GameKey = std::int64_t;

// What a list of games is ordered by; games equal in it by when they were
// started, in the same direction.
enum class GameOrder { kStarted, kTotal, kPlace, kFinished, kOpponents, kPlaceAmong };

// A choice of the player's to practise, and how the practice went so far.
struct PracticeItem {
  std::string game;
  ChoiceAt at;
  PracticeProgress progress;

  bool operator==(const PracticeItem&) const = default;
};

class HistoryStore {
 public:
  // How much of the file is read at opening: its schema, which tells a file
  // that is no database; or the whole of it, after SQLite told of damage.
  enum class Check { kSchema, kWholeFile };

  // Opens the database at `path`, made with its folder if missing, readable
  // by the player alone. A file that is not a readable database is set aside
  // under a dated name and a new one started; a link, a file that is not a
  // regular one, another program's database and one with triggers or views
  // it did not make are left as they are, and the store is not usable. A
  // write waits up to `busyMs` for another copy of the game to finish its own.
  explicit HistoryStore(const QString& path, int busyMs = 5000, Check check = Check::kSchema);
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  // Whether the database opened and is of a version this program reads.
  bool usable() const { return usable_; }
  // The first thing that failed, if anything did.
  const std::optional<QString>& problem() const { return problem_; }
  // The last thing that failed.
  const QString& lastProblem() const { return lastProblem_; }
  // Whether a read failed; a store opened read-only has a problem for
  // writing but reads.
  bool readFailed() const { return readFailed_; }
  // Whether SQLite told of a damaged file: opened again with the whole file
  // checked, it is set aside.
  bool damaged() const { return damaged_; }
  // Where a damaged file was set aside at opening, if one was.
  const QString& setAside() const { return setAside_; }

  // Stores the game, replacing what was stored of it. False, with the
  // problem set, when it could not.
  bool save(const GameRecord& game);
  // Adds the games not stored yet, by id, taking each from `next` until it
  // gives none. A stored game stays as it is, unless it is unfinished and
  // the one given is that game played on, which replaces it; a game given
  // with the id of a stored one that it does not carry on or lead up to is
  // a clash, told to `clashed` by its place among the games given (0 for
  // the first), and changes nothing. A transaction holds a few hundred
  // games, so that another copy of the game never waits long. Returns how
  // many were added or carried on, or nothing when the database failed;
  // the batches before the failure stay, and `committed`, when given,
  // counts their games.
  std::optional<int> merge(const std::function<std::optional<GameRecord>()>& next,
                           const std::function<void(std::size_t)>& clashed = {}, int* committed = nullptr);
  std::optional<int> merge(const std::vector<GameRecord>& games);

  // Every game, oldest first; or with `id`, that game alone if it is kept.
  std::vector<GameRecord> games(const std::optional<std::string>& id = std::nullopt);
  // Hands every game to `take` as it is read, oldest first, until `take`
  // returns false. False when the database failed.
  bool eachGame(const std::function<bool(const GameRecord&)>& take);
  // Up to `most` finished games with no analysis yet, oldest first, after
  // the game `after` if given.
  std::vector<GameRecord> unanalysed(std::size_t most, const std::optional<std::string>& after = std::nullopt);
  // How many finished games have no analysis yet.
  int unanalysedCount();
  // How many games are kept, finished or not.
  int gameCount();
  // The figures of the finished games of `period`, counted by the database
  // in one state of the file; `monthAgo` is the time 30 days before now
  // (UTC, ISO 8601).
  Statistics statistics(Period period, const std::string& monthAgo);
  // The keys of the games of `period`, finished or not, in `order`.
  std::vector<GameKey> listed(Period period, const std::string& monthAgo, GameOrder order, bool descending);
  // The games of `keys`, in their order: none for one no longer kept.
  std::vector<std::optional<GameSummary>> summaries(std::span<const GameKey> keys);

  // Keeps what the analysis of finished games found, by game id, in one
  // transaction; a game saved again loses its figures, to be analysed afresh,
  // but the practice of its mistakes stays.
  bool saveAnalyses(const std::vector<Analysed>& found);

  // The mistakes not learnt yet, in the order of their games and choices.
  std::vector<PracticeItem> practice();
  // The answers given in practice so far.
  int practiceAnswers();
  // Keeps the progress of the item answered and the count of answers.
  bool savePracticeAnswer(const PracticeItem& item, int answered);

  bool keepRecord();
  bool setKeepRecord(bool keep);
  // Deletes every game; the setting stays.
  bool clear();
  // Deletes the game `id` with its analysis, practice and computer players.
  bool deleteGame(const std::string& id);

 private:
  bool open();
  // Reads the version and the schema; a damage SQLite told of, or nothing
  // with the problem set when the file is not to be used.
  std::optional<QSqlError> inspect(QSqlDatabase& db);
  bool useWriteAheadLog(QSqlDatabase& db);
  // Moves a log and its index that are not the file's own aside.
  bool setStrayLogsAside(bool readOnly);
  // Whether the file without its log is a history of this program's.
  bool fileAloneIsAHistory();
  bool migrate();
  // A read-only history of an older version is read from a copy in memory,
  // brought up to date there.
  bool readIntoMemory();
  // Hands the games `where` chooses (a clause on `g` with `binds` for its
  // parameters, and `limit`) to `take`, oldest first, until it returns false.
  bool gamesWhere(const QString& where, const QVariantList& binds, const QString& limit,
                  const std::function<bool(GameRecord&&)>& take);
  // Runs the statements that read the games side by side, each with the
  // clause `where` for its %1 and `binds` for the clause's parameters.
  bool readSideBySide(std::initializer_list<std::pair<QSqlQuery&, QString>> queries, const QString& where,
                      const QVariantList& binds);
  // Stores the game within a transaction; `isNew` when it is not kept yet.
  bool saveIn(const GameRecord& game, bool isNew, QSqlError& why);
  // The statements that store a game, prepared once for the connection.
  struct Statements;
  Statements& statements();
  // Whether the queries read to their ends; the problem set when one failed.
  bool readWhole(std::initializer_list<const QSqlQuery*> queries);
  // The connection's SQLite, for the reads that step through it; null, with
  // the problem set, when the driver does not use this program's.
  sqlite3* ownSqlite();
  // Runs `work` in one write transaction, committed whole or rolled back;
  // begun only while the file is still the one this connection opened, not
  // set aside or replaced since. False, with the problem set, when it failed.
  bool write(const std::function<bool(QSqlQuery&, QSqlError&)>& work);
  bool fail(const QString& what);
  bool failRead(const QSqlError& error);
  bool failWrite(const QSqlError& error);

  QString path_;
  int busyMs_;
  Check check_;
  QString connection_;
  bool usable_ = false;
  bool readOnly_ = false;
  bool readFailed_ = false;
  bool damaged_ = false;
  std::optional<QString> problem_;
  QString lastProblem_;
  QString setAside_;
  std::optional<HeldFiles::Key> held_;
  std::unique_ptr<Statements> statements_;
};

}  // namespace korvex::history
