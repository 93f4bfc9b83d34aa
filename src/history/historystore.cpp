#include "history/historystore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringView>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include "history/exchange.h"
#include "history/historyfile.h"
#include "history/jsonstring.h"

namespace korvex::history {

namespace {

// The statements that bring a database from one version to the next: the
// first entry makes version 1 from an empty file.
const std::vector<std::vector<const char*>> kMigrations = {
    {
        "CREATE TABLE games("
        " id INTEGER PRIMARY KEY,"
        " uid TEXT NOT NULL UNIQUE,"
        " started TEXT NOT NULL,"
        " ended TEXT,"
        " finished INTEGER NOT NULL,"
        " bonus_above INTEGER NOT NULL,"
        " bonus_points INTEGER NOT NULL,"
        " five_equal_full_house INTEGER NOT NULL,"
        " total INTEGER NOT NULL,"
        " bonus INTEGER NOT NULL,"
        " place INTEGER)",
        // rolls: each roll's faces ("25516,35546"); holds: the dice held
        // before each later roll ("23", '-' for none); entry: the row, 0 .. 12.
        "CREATE TABLE turns("
        " game INTEGER NOT NULL REFERENCES games(id),"
        " turn INTEGER NOT NULL,"
        " rolls TEXT NOT NULL,"
        " holds TEXT NOT NULL,"
        " entry INTEGER,"
        " scratch INTEGER NOT NULL,"
        " points INTEGER NOT NULL,"
        " PRIMARY KEY(game, turn)) WITHOUT ROWID",
        "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
    },
    {
        // What each finished game's analysis found, so that the statistics
        // need not work it out again.
        "CREATE TABLE analyses("
        " game INTEGER PRIMARY KEY REFERENCES games(id),"
        " lost REAL NOT NULL,"
        " luck REAL NOT NULL,"
        " choices INTEGER NOT NULL,"
        " inaccuracies INTEGER NOT NULL,"
        " mistakes INTEGER NOT NULL,"
        " blunders INTEGER NOT NULL)",
    },
    {
        // The choices of finished games that gave away a mistake's worth or
        // more, and how their practice goes; learnt ones stay, so that a
        // later analysis does not bring them back.
        "CREATE TABLE practice("
        " game INTEGER NOT NULL REFERENCES games(id),"
        " turn INTEGER NOT NULL,"
        " roll INTEGER NOT NULL,"
        " streak INTEGER NOT NULL DEFAULT 0,"
        " due INTEGER NOT NULL DEFAULT 0,"
        " learnt INTEGER NOT NULL DEFAULT 0,"
        " PRIMARY KEY(game, turn, roll)) WITHOUT ROWID",
        // Analysed again, this time keeping their mistakes.
        "DELETE FROM analyses",
    },
    {
        // The computer players beside the player, by seat.
        "CREATE TABLE opponents("
        " game INTEGER NOT NULL REFERENCES games(id),"
        " seat INTEGER NOT NULL,"
        " name TEXT NOT NULL,"
        " level TEXT NOT NULL,"
        " total INTEGER NOT NULL,"
        " PRIMARY KEY(game, seat)) WITHOUT ROWID",
    },
    {
        // Every reading of the games goes in the order they were started.
        "CREATE INDEX games_by_start ON games(started)",
        // Each game's entries as "row:points" pairs, so that the statistics
        // read one row a game and not its turns.
        "ALTER TABLE games ADD COLUMN entries TEXT",
        "UPDATE games SET entries = (SELECT group_concat(entry || ':' || points) FROM turns"
        " WHERE game = games.id AND entry IS NOT NULL)",
    },
};

// An import looks at no more than this many games a transaction, so that a
// write of the window's waits a moment at most.
constexpr std::size_t kGamesPerTransaction = 250;

// Chooses the games after the game with a given id, in the order they are read.
constexpr auto kAfter = "(g.started, g.id) > (SELECT started, id FROM games WHERE uid = ?)";

constexpr auto kPracticeAnswers = "practice_answers";

// SQLite's primary code of an error, or -1: its extended forms
// (SQLITE_CORRUPT_INDEX, …) keep the code in the low byte.
int primaryCode(const QSqlError& error) {
  bool number = false;
  const int code = error.nativeErrorCode().toInt(&number);
  return number ? code & 0xff : -1;
}

// SQLite's own codes for a damaged file, or one that is not a database.
bool isDamage(const QSqlError& error) {
  const int code = primaryCode(error);
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// SQLite's answer that another connection holds the lock.
bool isBusy(const QSqlError& error) { return primaryCode(error) == SQLITE_BUSY; }

constexpr unsigned long kBusyRetryMs = 10;

// The driver's own handle, when the driver uses the SQLite this program
// calls: a driver built with a copy of its own must not be handed to it.
// That is the same for every connection of the process, so it is asked
// once, not at every write.
sqlite3* handleOf(const QSqlDatabase& db) {
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
  static const bool sameSqlite = [&db] {
    QSqlQuery source(db);
    return source.exec(QStringLiteral("SELECT sqlite_source_id()")) && source.next() &&
           source.value(0).toString() == QLatin1String(sqlite3_sourceid());
  }();
  return sameSqlite ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
}

// A statement stepped through SQLite's own interface: every game of the
// statistics passes through here, and Qt's driver would make a QVariant of
// each column of each row.
class SqliteRows {
 public:
  SqliteRows(sqlite3* db, const std::string& sql, const std::optional<std::string>& bound) : db_(db) {
    code_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr);
    if (code_ == SQLITE_OK && bound) {
      code_ = sqlite3_bind_text(statement_, 1, bound->data(), static_cast<int>(bound->size()), SQLITE_TRANSIENT);
    }
    keepError();
  }
  ~SqliteRows() { sqlite3_finalize(statement_); }
  SqliteRows(const SqliteRows&) = delete;
  SqliteRows& operator=(const SqliteRows&) = delete;

  bool step() {
    if (code_ == SQLITE_OK || code_ == SQLITE_ROW) code_ = sqlite3_step(statement_);
    keepError();
    return code_ == SQLITE_ROW;
  }
  bool null(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  sqlite3_int64 integer(int column) const { return sqlite3_column_int64(statement_, column); }
  double real(int column) const { return sqlite3_column_double(statement_, column); }
  std::string_view text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes != nullptr
               ? std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string_view();
  }
  // What failed, as Qt's driver tells it, if anything did.
  const std::optional<QSqlError>& error() const { return error_; }

 private:
  void keepError() {
    if (error_ || code_ == SQLITE_OK || code_ == SQLITE_ROW || code_ == SQLITE_DONE) return;
    error_ = QSqlError(QStringLiteral("Unable to fetch row"), QString::fromUtf8(sqlite3_errmsg(db_)),
                       QSqlError::StatementError, QString::number(sqlite3_extended_errcode(db_)));
  }

  sqlite3* db_;
  std::optional<QSqlError> error_;
  sqlite3_stmt* statement_ = nullptr;
  int code_ = SQLITE_OK;
};

// Triggers and views run code that whoever made them chose: a history holds
// none, and one that someone added is never run.
void runNothingForeign(const QSqlDatabase& db) {
  if (sqlite3* handle = handleOf(db)) {
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  }
}

void keepLogOnClose(const QSqlDatabase& db, bool keep) {
  if (sqlite3* handle = handleOf(db))
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

// The tables, indexes, views and triggers of the database, a line each of
// their columns, as text that does not depend on how the statements that
// made them were written. SQLite's own tables are left out. One statement:
// a history is read so at every opening.
std::optional<QString> schemaOf(const QSqlDatabase& db, QSqlError& error) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // Hidden and generated columns too, which table_info leaves out; a view's
  // columns are not read, as that would compile the view.
  if (!q.exec(QStringLiteral(
          "SELECT m.type, m.name, m.tbl_name, c.name, c.type, c.\"notnull\", c.pk, c.hidden FROM sqlite_master AS m"
          " LEFT JOIN pragma_table_xinfo(m.name) AS c ON m.type = 'table'"
          " WHERE m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.type, m.name, c.cid"))) {
    error = q.lastError();
    return std::nullopt;
  }
  QString schema;
  while (q.next()) {
    schema += QStringLiteral("%1 %2 on %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    if (!q.isNull(3)) {
      schema += QStringLiteral(": %1 %2 %3 %4 %5")
                    .arg(q.value(3).toString(), q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                         q.value(7).toString());
    }
    schema += u'\n';
  }
  if (q.lastError().isValid()) {
    error = q.lastError();
    return std::nullopt;
  }
  return schema;
}

// The schema of a history of this version, as schemaOf reads it: known
// beforehand, as every opening compares with it, and held to what the
// migrations make by the tests that open a history again.
constexpr QStringView kSchema =
    u"index games_by_start on games\n"
    u"table analyses on analyses: game INTEGER 0 1 0\n"
    u"table analyses on analyses: lost REAL 1 0 0\n"
    u"table analyses on analyses: luck REAL 1 0 0\n"
    u"table analyses on analyses: choices INTEGER 1 0 0\n"
    u"table analyses on analyses: inaccuracies INTEGER 1 0 0\n"
    u"table analyses on analyses: mistakes INTEGER 1 0 0\n"
    u"table analyses on analyses: blunders INTEGER 1 0 0\n"
    u"table games on games: id INTEGER 0 1 0\n"
    u"table games on games: uid TEXT 1 0 0\n"
    u"table games on games: started TEXT 1 0 0\n"
    u"table games on games: ended TEXT 0 0 0\n"
    u"table games on games: finished INTEGER 1 0 0\n"
    u"table games on games: bonus_above INTEGER 1 0 0\n"
    u"table games on games: bonus_points INTEGER 1 0 0\n"
    u"table games on games: five_equal_full_house INTEGER 1 0 0\n"
    u"table games on games: total INTEGER 1 0 0\n"
    u"table games on games: bonus INTEGER 1 0 0\n"
    u"table games on games: place INTEGER 0 0 0\n"
    u"table games on games: entries TEXT 0 0 0\n"
    u"table opponents on opponents: game INTEGER 1 1 0\n"
    u"table opponents on opponents: seat INTEGER 1 2 0\n"
    u"table opponents on opponents: name TEXT 1 0 0\n"
    u"table opponents on opponents: level TEXT 1 0 0\n"
    u"table opponents on opponents: total INTEGER 1 0 0\n"
    u"table practice on practice: game INTEGER 1 1 0\n"
    u"table practice on practice: turn INTEGER 1 2 0\n"
    u"table practice on practice: roll INTEGER 1 3 0\n"
    u"table practice on practice: streak INTEGER 1 0 0\n"
    u"table practice on practice: due INTEGER 1 0 0\n"
    u"table practice on practice: learnt INTEGER 1 0 0\n"
    u"table settings on settings: key TEXT 1 1 0\n"
    u"table settings on settings: value TEXT 1 0 0\n"
    u"table turns on turns: game INTEGER 1 1 0\n"
    u"table turns on turns: turn INTEGER 1 2 0\n"
    u"table turns on turns: rolls TEXT 1 0 0\n"
    u"table turns on turns: holds TEXT 1 0 0\n"
    u"table turns on turns: entry INTEGER 0 0 0\n"
    u"table turns on turns: scratch INTEGER 1 0 0\n"
    u"table turns on turns: points INTEGER 1 0 0\n";

// The schema of a history of each older version as this program makes it,
// worked out once in memory from the migrations: needed only to bring an
// older history up to date.
QString expectedSchema(int version) {
  if (version == kSchemaVersion) return kSchema.toString();
  static const std::vector<QString> schemas = [] {
    std::vector<QString> made;
    const QString name = QStringLiteral("korvex-history-schemas");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      db.setDatabaseName(QStringLiteral(":memory:"));
      db.open();
      QSqlQuery q(db);
      QSqlError error;
      for (std::size_t version = 0; version < static_cast<std::size_t>(kSchemaVersion); ++version) {
        if (version > 0) {
          for (const char* statement : kMigrations[version - 1]) q.exec(QString::fromLatin1(statement));
        }
        made.push_back(schemaOf(db, error).value_or(QString()));
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return made;
  }();
  return schemas.at(static_cast<std::size_t>(version));
}

std::string encodeRolls(const std::vector<rules::Dice>& rolls) {
  std::string out;
  for (const rules::Dice& dice : rolls) {
    if (!out.empty()) out += ',';
    for (const int face : dice) out += static_cast<char>('0' + face);
  }
  return out;
}

std::string encodeHolds(const std::vector<Held>& holds) {
  std::string out;
  for (const Held& held : holds) {
    if (&held != holds.data()) out += ',';
    const std::size_t before = out.size();
    for (std::size_t die = 0; die < held.size(); ++die) {
      if (held[die]) out += static_cast<char>('1' + die);
    }
    if (out.size() == before) out += '-';
  }
  return out;
}

// A game's turns as one JSON array, [[turn, "rolls", "holds", entry,
// scratch, points], ...], for one statement: binding a statement's
// parameters costs more than writing its rows.
std::string turnsJson(const std::vector<Turn>& turns) {
  std::string out = "[";
  for (std::size_t n = 0; n < turns.size(); ++n) {
    const Turn& t = turns[n];
    if (n > 0) out += ',';
    out += '[' + std::to_string(n + 1) + ",\"" + encodeRolls(t.rolls) + "\",\"" + encodeHolds(t.holds) + "\"," +
           (t.entry ? std::to_string(*t.entry) : "null") + ',' + (t.scratch ? '1' : '0') + ',' +
           std::to_string(t.points) + ']';
  }
  return out + ']';
}

// The rows a game's turns took, as "row:points" pairs; none for a game
// that has entered nothing yet.
std::optional<std::string> entriesOf(const std::vector<Turn>& turns) {
  std::string out;
  for (const Turn& t : turns) {
    if (!t.entry) continue;
    if (!out.empty()) out += ',';
    out += std::to_string(*t.entry) + ':' + std::to_string(t.points);
  }
  return out.empty() ? std::nullopt : std::optional(out);
}

// Read a character at a time: the history's whole list of games is read
// this way, and splitting into lists of strings was most of that time.
std::vector<rules::Dice> decodeRolls(QStringView text) {
  std::vector<rules::Dice> rolls;
  rules::Dice dice{};
  std::size_t die = 0;
  for (const QChar c : text) {
    if (c != u',') {
      if (die < dice.size()) dice[die] = c.digitValue();
      ++die;
    } else if (die > 0) {
      rolls.push_back(dice);
      dice = {};
      die = 0;
    }
  }
  if (die > 0) rolls.push_back(dice);
  return rolls;
}

std::vector<Held> decodeHolds(QStringView text) {
  std::vector<Held> holds;
  Held held{};
  bool any = false;  // characters in this item, '-' for none held
  for (const QChar c : text) {
    if (c != u',') {
      const int die = c.digitValue();
      if (die >= 1 && die <= 5) held[static_cast<std::size_t>(die) - 1] = true;
      any = true;
    } else if (any) {
      holds.push_back(held);
      held = {};
      any = false;
    }
  }
  if (any) holds.push_back(held);
  return holds;
}

QVariant optional(const std::optional<std::string>& text) {
  return text ? QVariant(QString::fromStdString(*text)) : QVariant(QMetaType::fromType<QString>());
}

QVariant optional(const std::optional<int>& n) { return n ? QVariant(*n) : QVariant(QMetaType::fromType<int>()); }

// Whether `path` keeps a write permission, by its mode bits: a file or
// folder the player made read-only is left alone, by the superuser too.
bool leftWritable(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & 0222) != 0;
}

std::optional<int> optionalInt(const QVariant& value) {
  return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

}  // namespace

HistoryStore::HistoryStore(const QString& path, int busyMs, Check check) : path_(path), busyMs_(busyMs), check_(check) {
  static std::atomic<int> connections{0};
  connection_ = QStringLiteral("korvex-history-%1").arg(++connections);
  usable_ = open() && migrate();
}

HistoryStore::~HistoryStore() {
  statements_.reset();
  if (QSqlDatabase::contains(connection_)) {
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
  }
  HeldFiles::release(held_);
}

bool HistoryStore::fail(const QString& what) {
  if (!problem_) problem_ = what;
  lastProblem_ = what;
  return false;
}

bool HistoryStore::failRead(const QSqlError& error) {
  readFailed_ = true;
  damaged_ = damaged_ || isDamage(error);
  return fail(QStringLiteral("cannot read %1: %2").arg(path_, error.text()));
}

bool HistoryStore::failWrite(const QSqlError& error) {
  damaged_ = damaged_ || isDamage(error);
  return fail(QStringLiteral("cannot write %1: %2").arg(path_, error.text()));
}

bool HistoryStore::open() {
  if (path_.isEmpty()) return fail(QStringLiteral("there is no data folder to keep it in"));
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
    return fail(QStringLiteral("the SQLite driver of Qt SQL is not installed"));
  }
  const QFileInfo info(path_);
  const QString folder = info.absolutePath();
  if (!QFileInfo::exists(folder)) {
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("cannot make the folder %1").arg(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0700);
  }
  std::unique_lock looking = HeldFiles::lock();
  const HistoryFile file = lookAt(path_);
  if (file.refused) return fail(*file.refused);
  const bool readOnly = !leftWritable(folder) || (file.exists && !leftWritable(path_));
  if (readOnly && !file.exists) return fail(QStringLiteral("%1 is read-only").arg(folder));
  if (!readOnly && !file.exists && !makePrivateFile(path_)) {
    return fail(QStringLiteral("cannot make %1").arg(path_));
  }
  const bool anyLog = std::any_of(std::begin(kLogs), std::end(kLogs), [this](const char* suffix) {
    return QFileInfo::exists(path_ + QLatin1String(suffix));
  });
  // A log or its index beside a file that keeps none belongs to another
  // database, and SQLite would apply it to this one.
  if (!file.held && !file.inWalMode && anyLog && !setStrayLogsAside(readOnly)) return false;
  // Beside a file that keeps one, a log is looked into before it is let
  // into the file: another database's log may be there as well.
  const bool logToCheck = !file.held && file.inWalMode && anyLog;
  readOnly_ = readOnly;
  held_ = HeldFiles::hold(path_);
  looking.unlock();

  for (int attempt = 0; attempt < 3; ++attempt) {
    {
      QSqlDatabase db = QSqlDatabase::contains(connection_)
                            ? QSqlDatabase::database(connection_, false)
                            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
      db.setDatabaseName(path_);
      db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs_) +
                           (readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
      if (!db.open()) return fail(QStringLiteral("cannot open %1: %2").arg(path_, db.lastError().text()));
      // Nothing in the file that this program did not make runs on its connections.
      runNothingForeign(db);
      // Until the file is known to be a history, a last checkpoint on
      // closing would write a log into it that may not be its own.
      keepLogOnClose(db, logToCheck);
      const std::optional<QSqlError> damage = inspect(db);
      if ((problem_ || damage) && logToCheck && attempt == 0 && fileAloneIsAHistory()) {
        db.close();
        problem_.reset();
        lastProblem_.clear();
        if (!setStrayLogsAside(readOnly)) return false;
        continue;
      }
      if (problem_) return false;
      if (!damage) {
        keepLogOnClose(db, false);
        // Read, for the statistics and the export, but never written.
        if (readOnly) {
          return fail(QStringLiteral("%1 is read-only").arg(file.exists && !leftWritable(path_) ? path_ : folder)),
                 true;
        }
        keepPrivate(path_);
        return useWriteAheadLog(db);
      }
      if (!setAside_.isEmpty() || readOnly) return failRead(*damage);
      // The file is set aside as it lies on disk: not changed by a last
      // checkpoint on closing.
      keepLogOnClose(db, true);
      db.close();
    }
    // Set aside, never deleted: the player may want it back.
    HeldFiles::release(held_);
    held_.reset();
    const std::unique_lock moving = HeldFiles::lock();
    const std::optional<QString> aside = moveAside(path_, QStringLiteral(".damaged-") + stamp(), kWholeSet);
    if (!aside) return fail(QStringLiteral("cannot set the damaged %1 aside").arg(path_));
    setAside_ = *aside;
    if (!makePrivateFile(path_)) return fail(QStringLiteral("cannot make %1").arg(path_));
    held_ = HeldFiles::hold(path_);
  }
  return false;
}

bool HistoryStore::setStrayLogsAside(bool readOnly) {
  if (readOnly) return fail(QStringLiteral("cannot read %1: a log beside it is not its own").arg(path_));
  if (!moveAside(path_, QStringLiteral(".stray-") + stamp(), kLogs)) {
    return fail(QStringLiteral("cannot move the log beside %1 aside").arg(path_));
  }
  return true;
}

bool HistoryStore::fileAloneIsAHistory() {
  const QString name = connection_ + QStringLiteral("-alone");
  bool history = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // Immutable: read as it lies on disk, without its log and without a lock.
    db.setDatabaseName(QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded) +
                       QStringLiteral("?mode=ro&immutable=1"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
    if (db.open()) {
      runNothingForeign(db);
      QSqlQuery q(db);
      QSqlError error;
      const int version = q.exec(QStringLiteral("PRAGMA user_version")) && q.next() ? q.value(0).toInt() : -1;
      q.finish();
      const std::optional<QString> schema = schemaOf(db, error);
      history = version >= 0 && version <= kSchemaVersion && schema && *schema == expectedSchema(version);
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(name);
  return history;
}

std::optional<QSqlError> HistoryStore::inspect(QSqlDatabase& db) {
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
    if (isDamage(q.lastError())) return q.lastError();
    return failRead(q.lastError()), std::nullopt;
  }
  const int version = q.value(0).toInt();
  QSqlError error;
  const std::optional<QString> schema = schemaOf(db, error);
  if (!schema) {
    if (isDamage(error)) return error;
    return failRead(error), std::nullopt;
  }
  if (version > kSchemaVersion) {
    return fail(QStringLiteral("%1 was written by a newer version of the game").arg(path_)), std::nullopt;
  }
  if (version < 0 || *schema != expectedSchema(version)) {
    return fail(QStringLiteral("%1 holds tables, views or triggers that this program did not make; it is left "
                               "as it is")
                    .arg(path_)),
           std::nullopt;
  }
  if (check_ == Check::kWholeFile) {
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
      if (isDamage(q.lastError())) return q.lastError();
      return failRead(q.lastError()), std::nullopt;
    }
    if (q.value(0).toString() != QLatin1String("ok")) {
      return QSqlError(q.value(0).toString(), {}, QSqlError::UnknownError, QString::number(SQLITE_CORRUPT));
    }
  }
  return std::nullopt;
}

bool HistoryStore::useWriteAheadLog(QSqlDatabase& db) {
  QSqlQuery q(db);
  // Two copies of the game switching a new file at once each hold the lock
  // the other waits for, and SQLite answers busy at once rather than wait:
  // the switch is tried again as a lock would be waited for.
  QElapsedTimer waited;
  waited.start();
  while (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next()) {
    if (!isBusy(q.lastError()) || waited.hasExpired(busyMs_)) return failWrite(q.lastError());
    q.finish();
    QThread::msleep(kBusyRetryMs);
  }
  if (q.value(0).toString() != QLatin1String("wal")) {
    return fail(QStringLiteral("cannot write %1: it keeps its journal as %2, not in a write-ahead log")
                    .arg(path_, q.value(0).toString()));
  }
  q.finish();
  if (!q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) return failWrite(q.lastError());
  return true;
}

bool HistoryStore::migrate() {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
    return failRead(q.lastError());
  }
  const int version = q.value(0).toInt();
  // Done with, so that it holds no snapshot a write would have to upgrade.
  q.finish();
  if (version == kSchemaVersion) return true;
  if (readOnly_ && !readIntoMemory()) return false;
  return write([](QSqlQuery& q, QSqlError& why) {
    // Another copy of the game may have brought it up to date meanwhile.
    q.exec(QStringLiteral("PRAGMA user_version"));
    const int from = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    for (int version = from; version < kSchemaVersion; ++version) {
      for (const char* statement : kMigrations[static_cast<std::size_t>(version)]) {
        if (!q.exec(QString::fromLatin1(statement))) return (why = q.lastError()), false;
      }
    }
    return q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) || ((why = q.lastError()), false);
  });
}

bool HistoryStore::readIntoMemory() {
  const QString copyName = connection_ + QStringLiteral("-copy");
  bool copied = false;
  {
    QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), copyName);
    copy.setDatabaseName(QStringLiteral(":memory:"));
    sqlite3* from = handleOf(QSqlDatabase::database(connection_, false));
    sqlite3* to = copy.open() ? handleOf(copy) : nullptr;
    if (from != nullptr && to != nullptr) {
      sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
      copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
      sqlite3_backup_finish(backup);
    }
  }
  if (!copied) {
    QSqlDatabase::removeDatabase(copyName);
    return fail(QStringLiteral("cannot read %1: it is read-only and of an older version").arg(path_));
  }
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
  connection_ = copyName;
  return true;
}

bool HistoryStore::write(const std::function<bool(QSqlQuery&, QSqlError&)>& work) {
  // Never written: its copy in memory alone is brought up to date at opening.
  if (readOnly_ && usable_) return fail(QStringLiteral("cannot write %1: it is read-only").arg(path_));
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return failWrite(q.lastError());
  int moved = 0;
  if (sqlite3* handle = handleOf(db)) sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  if (moved != 0) {
    q.exec(QStringLiteral("ROLLBACK"));
    return fail(QStringLiteral("cannot write %1: it was set aside or replaced since it was opened").arg(path_));
  }
  QSqlError why;
  if (work(q, why) && q.exec(QStringLiteral("COMMIT"))) return true;
  if (!why.isValid()) why = q.lastError();
  QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
  return failWrite(why);
}

struct HistoryStore::Statements {
  explicit Statements(const QSqlDatabase& db)
      : known(db), game(db), key(db), forget(db), turns(db), alone(db), opponent(db) {
    known.prepare(QStringLiteral("SELECT 1 FROM games WHERE uid = ?"));
    game.prepare(QStringLiteral(
        "INSERT INTO games(uid, started, ended, finished, bonus_above, bonus_points, five_equal_full_house, total,"
        " bonus, place, entries) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT(uid) DO UPDATE SET ended = excluded.ended, finished = excluded.finished,"
        " total = excluded.total, bonus = excluded.bonus, place = excluded.place, entries = excluded.entries"));
    key.prepare(QStringLiteral("SELECT id FROM games WHERE uid = ?"));
    forget.prepare(QStringLiteral("DELETE FROM analyses WHERE game = ?"));
    turns.prepare(QStringLiteral(
        "INSERT INTO turns(game, turn, rolls, holds, entry, scratch, points)"
        " SELECT ?, json_extract(value, '$[0]'), json_extract(value, '$[1]'), json_extract(value, '$[2]'),"
        " json_extract(value, '$[3]'), json_extract(value, '$[4]'), json_extract(value, '$[5]') FROM json_each(?)"
        " WHERE true ON CONFLICT(game, turn) DO UPDATE SET rolls = excluded.rolls, holds = excluded.holds,"
        " entry = excluded.entry, scratch = excluded.scratch, points = excluded.points"));
    alone.prepare(QStringLiteral("DELETE FROM opponents WHERE game = ?"));
    opponent.prepare(QStringLiteral("INSERT INTO opponents(game, seat, name, level, total) VALUES(?, ?, ?, ?, ?)"));
  }

  QSqlQuery known;
  QSqlQuery game;
  QSqlQuery key;
  QSqlQuery forget;
  QSqlQuery turns;
  QSqlQuery alone;
  QSqlQuery opponent;
};

HistoryStore::Statements& HistoryStore::statements() {
  if (!statements_) statements_ = std::make_unique<Statements>(QSqlDatabase::database(connection_, false));
  return *statements_;
}

bool HistoryStore::saveIn(const GameRecord& game, bool isNew, QSqlError& why) {
  Statements& s = statements();
  QSqlQuery& q = s.game;
  q.addBindValue(QString::fromStdString(game.id));
  q.addBindValue(QString::fromStdString(game.started));
  q.addBindValue(optional(game.ended));
  q.addBindValue(game.finished ? 1 : 0);
  q.addBindValue(game.rules.bonusAbove);
  q.addBindValue(game.rules.bonusPoints);
  q.addBindValue(game.rules.fiveEqualIsFullHouse ? 1 : 0);
  q.addBindValue(game.total);
  q.addBindValue(game.bonus);
  q.addBindValue(optional(game.place));
  q.addBindValue(optional(entriesOf(game.turns)));
  why = QSqlError(QStringLiteral("no game stored"), {}, QSqlError::UnknownError);
  if (!q.exec()) return (why = q.lastError()), false;
  // A new game has nothing of its own stored to look up or replace.
  qlonglong key = q.lastInsertId().toLongLong();
  if (!isNew) {
    s.key.addBindValue(QString::fromStdString(game.id));
    if (!s.key.exec() || !s.key.next()) return (why = s.key.lastError()), false;
    key = s.key.value(0).toLongLong();
    s.key.finish();
    for (QSqlQuery* forget : {&s.forget, &s.alone}) {
      forget->addBindValue(key);
      if (!forget->exec()) return (why = forget->lastError()), false;
    }
  }
  s.turns.addBindValue(key);
  s.turns.addBindValue(QString::fromStdString(turnsJson(game.turns)));
  if (!s.turns.exec()) return (why = s.turns.lastError()), false;
  for (std::size_t seat = 0; seat < game.opponents.size(); ++seat) {
    const OpponentResult& o = game.opponents[seat];
    s.opponent.addBindValue(key);
    s.opponent.addBindValue(static_cast<int>(seat));
    s.opponent.addBindValue(QString::fromStdString(o.name));
    s.opponent.addBindValue(QString::fromStdString(o.level));
    s.opponent.addBindValue(o.total);
    if (!s.opponent.exec()) return (why = s.opponent.lastError()), false;
  }
  return true;
}

bool HistoryStore::save(const GameRecord& game) {
  return usable_ && write([&](QSqlQuery&, QSqlError& why) { return saveIn(game, false, why); });
}

std::optional<int> HistoryStore::merge(const std::function<std::optional<GameRecord>()>& next,
                                       const std::function<void(std::size_t)>& clashed, int* committed) {
  int kept = 0;
  if (committed == nullptr) committed = &kept;
  *committed = 0;
  if (!usable_) return std::nullopt;
  Statements& s = statements();
  std::vector<GameRecord> batch;
  std::size_t given = 0;  // the games of the batches before this one
  for (;;) {
    // Read before the transaction begins: a slow source never keeps
    // another copy of the game waiting.
    batch.clear();
    for (std::optional<GameRecord> game; batch.size() < kGamesPerTransaction && (game = next());) {
      batch.push_back(std::move(*game));
    }
    if (batch.empty()) return *committed;
    int added = 0;
    std::vector<std::size_t> clashes;
    const bool written = write([&](QSqlQuery&, QSqlError& why) {
      clashes.clear();
      for (std::size_t n = 0; n < batch.size(); ++n) {
        const GameRecord& game = batch[n];
        s.known.addBindValue(QString::fromStdString(game.id));
        if (!s.known.exec()) return (why = s.known.lastError()), false;
        const bool known = s.known.next();
        s.known.finish();
        if (known) {
          std::optional<GameRecord> stored;
          const bool read = gamesWhere(QStringLiteral("WHERE g.uid = ?"), {QString::fromStdString(game.id)}, {},
                                       [&stored](GameRecord&& g) { return (stored = std::move(g)), false; });
          if (!read || !stored) return (why = QSqlError(lastProblem_, {}, QSqlError::StatementError)), false;
          if (*stored == game || playedOn(game, *stored)) continue;
          if (!playedOn(*stored, game)) {
            clashes.push_back(given + n);
            continue;
          }
        }
        if (!saveIn(game, !known, why)) return false;
        ++added;
      }
      return true;
    });
    if (!written) return std::nullopt;
    if (clashed) {
      for (const std::size_t n : clashes) clashed(n);
    }
    *committed += added;
    given += batch.size();
  }
}

std::optional<int> HistoryStore::merge(const std::vector<GameRecord>& games) {
  auto next = games.begin();
  return merge([&]() -> std::optional<GameRecord> {
    if (next == games.end()) return std::nullopt;
    return *next++;
  });
}

std::vector<GameRecord> HistoryStore::games(const std::optional<std::string>& id) {
  std::vector<GameRecord> games;
  const auto keep = [&games](GameRecord&& game) {
    games.push_back(std::move(game));
    return true;
  };
  if (!(id ? gamesWhere(QStringLiteral("WHERE g.uid = ?"), {QString::fromStdString(*id)}, {}, keep)
           : gamesWhere({}, {}, {}, keep))) {
    return {};
  }
  return games;
}

bool HistoryStore::eachGame(const std::function<bool(const GameRecord&)>& take) {
  return gamesWhere({}, {}, {}, [&take](GameRecord&& game) { return take(game); });
}

namespace {

constexpr auto kUnanalysed = "g.finished = 1 AND NOT EXISTS (SELECT 1 FROM analyses a WHERE a.game = g.id)";

}  // namespace

std::vector<GameRecord> HistoryStore::unanalysed(std::size_t most, const std::optional<std::string>& after) {
  std::vector<GameRecord> games;
  QString where = QStringLiteral("WHERE ") + QLatin1String(kUnanalysed);
  QVariantList binds;
  if (after) {
    where += QStringLiteral(" AND ") + QLatin1String(kAfter);
    binds << QString::fromStdString(*after);
  }
  gamesWhere(where, binds, QStringLiteral("LIMIT %1").arg(most), [&games](GameRecord&& game) {
    games.push_back(std::move(game));
    return true;
  });
  return games;
}

int HistoryStore::unanalysedCount() {
  if (!usable_) return 0;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  if (q.exec(QStringLiteral("SELECT count(*) FROM games g WHERE ") + QLatin1String(kUnanalysed)) && q.next()) {
    return q.value(0).toInt();
  }
  failRead(q.lastError());
  return 0;
}

namespace {

// The rows of a query that lists them game by game, in the order the games
// are read, with the game in column 0: read alongside the games, so that
// no game waits in memory for its rows.
class RowsByGame {
 public:
  explicit RowsByGame(QSqlQuery& q) : q_(q) { step(); }
  // Whether the row at hand is one of game `key`'s.
  bool of(qlonglong key) const { return game_ == key; }
  const QSqlQuery& row() const { return q_; }
  void step() { game_ = q_.next() ? std::optional(q_.value(0).toLongLong()) : std::nullopt; }

 private:
  QSqlQuery& q_;
  std::optional<qlonglong> game_;
};

}  // namespace

namespace {

// The opponents of the games a clause chooses, as %1, with `fields` of theirs.
QString opponentsOf(QLatin1String fields) {
  return QStringLiteral("SELECT g.id, ") + fields +
         QStringLiteral(" FROM games g JOIN opponents o ON o.game = g.id %1 ORDER BY g.started, g.id, o.seat");
}

}  // namespace

bool HistoryStore::readSideBySide(std::initializer_list<std::pair<QSqlQuery&, QString>> queries, const QString& where,
                                  const QVariantList& binds) {
  // Begun one after another, they read the same state of the file.
  for (const auto& [q, query] : queries) {
    q.setForwardOnly(true);
    q.prepare(QString(query).replace(QLatin1String("%1"), where));
    for (const QVariant& bound : binds) q.addBindValue(bound);
    if (!q.exec()) return failRead(q.lastError());
  }
  return true;
}

bool HistoryStore::gamesWhere(const QString& where, const QVariantList& binds, const QString& limit,
                              const std::function<bool(GameRecord&&)>& take) {
  if (!usable_) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery games(db), turns(db), opponents(db);
  if (!readSideBySide({{games, QStringLiteral("SELECT g.id, g.uid, g.started, g.ended, g.finished, g.bonus_above,"
                                              " g.bonus_points, g.five_equal_full_house, g.total, g.bonus, g.place"
                                              " FROM games g %1 ORDER BY g.started, g.id ")
                                   .append(limit)},
                       {turns, QStringLiteral("SELECT g.id, t.rolls, t.holds, t.entry, t.scratch, t.points FROM games g"
                                              " JOIN turns t ON t.game = g.id %1 ORDER BY g.started, g.id, t.turn")},
                       {opponents, opponentsOf(QLatin1String("o.name, o.level, o.total"))}},
                      where, binds)) {
    return false;
  }
  RowsByGame turnRows(turns), opponentRows(opponents);
  while (games.next()) {
    const qlonglong key = games.value(0).toLongLong();
    GameRecord g;
    g.id = games.value(1).toString().toStdString();
    g.started = games.value(2).toString().toStdString();
    if (!games.value(3).isNull()) g.ended = games.value(3).toString().toStdString();
    g.finished = games.value(4).toInt() != 0;
    g.rules = {games.value(5).toInt(), games.value(6).toInt(), games.value(7).toInt() != 0};
    g.total = games.value(8).toInt();
    g.bonus = games.value(9).toInt();
    g.place = optionalInt(games.value(10));
    for (; turnRows.of(key); turnRows.step()) {
      const QSqlQuery& q = turnRows.row();
      Turn t;
      t.rolls = decodeRolls(q.value(1).toString());
      t.holds = decodeHolds(q.value(2).toString());
      if (!q.value(3).isNull()) t.entry = static_cast<Row>(q.value(3).toInt());
      t.scratch = q.value(4).toInt() != 0;
      t.points = q.value(5).toInt();
      g.turns.push_back(std::move(t));
    }
    for (; opponentRows.of(key); opponentRows.step()) {
      const QSqlQuery& q = opponentRows.row();
      g.opponents.push_back(
          {q.value(1).toString().toStdString(), q.value(2).toString().toStdString(), q.value(3).toInt()});
    }
    if (!take(std::move(g))) return true;
  }
  return readWhole({&games, &turns, &opponents});
}

bool HistoryStore::readWhole(std::initializer_list<const QSqlQuery*> queries) {
  // A query that fails half-way ends as if it had read all.
  for (const QSqlQuery* q : queries) {
    if (q->lastError().type() != QSqlError::NoError) return failRead(q->lastError());
  }
  return true;
}

namespace {

// The games of a period, as a clause on `g` and the text it binds, if any.
std::pair<std::string, std::optional<std::string>> periodOf(Period period, const std::string& monthAgo) {
  switch (period) {
    case Period::kLast30Days:
      // ISO 8601 times in UTC order as text does.
      return {"g.started >= ?", monthAgo};
    case Period::kLast100Games:
      return {"g.id IN (SELECT id FROM games ORDER BY started DESC, id DESC LIMIT 100)", std::nullopt};
    case Period::kAll:
      break;
  }
  return {"1", std::nullopt};
}

// Statements run one after another while it lasts read the same state of the file.
class ReadTogether {
 public:
  explicit ReadTogether(sqlite3* db) : db_(db) { sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr); }
  ~ReadTogether() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }
  ReadTogether(const ReadTogether&) = delete;
  ReadTogether& operator=(const ReadTogether&) = delete;

 private:
  sqlite3* db_;
};

// Calls `take` with each row and its points of a game's entries, "row:points,...".
template <class Take>
void eachEntry(std::string_view pairs, Take take) {
  const char* end = pairs.data() + pairs.size();
  for (std::size_t at = 0; at < pairs.size();) {
    int row = -1;
    int points = 0;
    const auto [colon, rowError] = std::from_chars(pairs.data() + at, end, row);
    const auto [next, pointsError] = std::from_chars(std::min(colon + 1, end), end, points);
    if (rowError == std::errc() && pointsError == std::errc() && row >= 0 && row < kRows) {
      take(static_cast<std::size_t>(row), points);
    }
    at = static_cast<std::size_t>(std::find(next, end, ',') - pairs.data()) + 1;
  }
}

}  // namespace

sqlite3* HistoryStore::ownSqlite() {
  sqlite3* db = usable_ ? handleOf(QSqlDatabase::database(connection_, false)) : nullptr;
  if (usable_ && db == nullptr)
    fail(QStringLiteral("cannot read %1: Qt SQL's driver does not use this program's SQLite").arg(path_));
  return db;
}

Statistics HistoryStore::statistics(Period period, const std::string& monthAgo) {
  sqlite3* db = ownSqlite();
  if (db == nullptr) return {};
  const auto [where, bound] = periodOf(period, monthAgo);
  const std::string finished = " WHERE g.finished = 1 AND " + where;
  Counts counts;
  const ReadTogether together(db);
  SqliteRows totals(
      db, "SELECT g.total, count(*), sum(g.bonus > 0) FROM games g" + finished + " GROUP BY g.total ORDER BY g.total",
      bound);
  std::size_t games = 0;
  while (totals.step()) {
    counts.gamesByTotal.emplace_back(static_cast<int>(totals.integer(0)), static_cast<int>(totals.integer(1)));
    counts.bonuses += static_cast<int>(totals.integer(2));
    games += static_cast<std::size_t>(totals.integer(1));
  }
  // The player's place in a game counts once for each level that played in it.
  SqliteRows levels(db,
                    "SELECT level, sum(met), sum(won), sum(tied), sum(lost), count(*), sum(place) FROM ("
                    " SELECT o.level AS level, count(*) AS met, sum(o.total < g.total) AS won,"
                    " sum(o.total = g.total) AS tied, sum(o.total > g.total) AS lost,"
                    " 1 + (SELECT count(*) FROM opponents x WHERE x.game = g.id AND x.total > g.total) AS place"
                    " FROM games g JOIN opponents o ON o.game = g.id" +
                        finished + " GROUP BY g.id, o.level) GROUP BY level ORDER BY level",
                    bound);
  while (levels.step()) {
    const auto count = [&](int column) { return static_cast<int>(levels.integer(column)); };
    counts.levels.push_back(
        {{std::string(levels.text(0)), count(1), count(2), count(3), count(4)}, count(5), count(6)});
  }
  // The rows' points are a text a game: the turns they come from are most of the file.
  SqliteRows series(db,
                    "SELECT g.total, a.lost, g.entries FROM games g LEFT JOIN analyses a ON a.game = g.id" + finished +
                        " ORDER BY g.started, g.id",
                    bound);
  counts.totals.reserve(games);
  while (series.step()) {
    counts.totals.push_back(static_cast<int>(series.integer(0)));
    if (!series.null(1)) counts.lost.push_back(series.real(1));
    eachEntry(series.text(2), [&counts](std::size_t row, int points) {
      counts.rows[row].first += points > 0 ? 1 : 0;
      counts.rows[row].second += points;
    });
  }
  for (const SqliteRows* rows : {&totals, &levels, &series}) {
    if (rows->error()) return failRead(*rows->error()), Statistics();
  }
  return statisticsOf(std::move(counts));
}

namespace {

// What the games of a list are ordered by, before their start.
std::vector<const char*> orderOf(GameOrder order) {
  switch (order) {
    case GameOrder::kTotal:
      return {"g.total"};
    case GameOrder::kPlace:
      return {"g.place"};
    case GameOrder::kFinished:
      return {"g.finished"};
    case GameOrder::kOpponents:
      // As the list writes them, by seat.
      return {
          "(SELECT group_concat(o.name || ' (' || o.level || '): ' || o.total, ', ') FROM opponents o"
          " WHERE o.game = g.id)"};
    case GameOrder::kPlaceAmong:
      // By place, then by the players in all: a game against nobody first.
      return {"(SELECT count(*) FROM opponents o WHERE o.game = g.id AND o.total > g.total)",
              "(SELECT count(*) FROM opponents o WHERE o.game = g.id)"};
    case GameOrder::kStarted:
      break;
  }
  return {};
}

}  // namespace

std::vector<GameKey> HistoryStore::listed(Period period, const std::string& monthAgo, GameOrder order,
                                          bool descending) {
  std::vector<GameKey> keys;
  sqlite3* db = ownSqlite();
  if (db == nullptr) return keys;
  const auto [where, bound] = periodOf(period, monthAgo);
  std::string by;
  for (const char* figure : orderOf(order)) by += std::string(figure) + (descending ? " DESC, " : ", ");
  const char* const direction = descending ? " DESC" : "";
  SqliteRows games(
      db,
      "SELECT g.id FROM games g WHERE " + where + " ORDER BY " + by + "g.started" + direction + ", g.id" + direction,
      bound);
  while (games.step()) keys.push_back(games.integer(0));
  if (games.error()) return failRead(*games.error()), std::vector<GameKey>();
  return keys;
}

std::vector<std::optional<GameSummary>> HistoryStore::summaries(std::span<const GameKey> keys) {
  std::vector<std::optional<GameSummary>> summaries(keys.size());
  sqlite3* db = ownSqlite();
  if (db == nullptr || keys.empty()) return summaries;
  // The keys as one JSON array, each game found by its place in it.
  std::string asked = "[";
  for (const GameKey key : keys) asked += (asked.size() > 1 ? "," : "") + std::to_string(key);
  asked += ']';
  const ReadTogether together(db);
  SqliteRows games(db,
                   "SELECT k.key, g.uid, g.started, g.finished, g.total, g.bonus, g.place, a.lost, a.luck,"
                   " a.choices, a.inaccuracies, a.mistakes, a.blunders, g.entries"
                   " FROM json_each(?) k JOIN games g ON g.id = k.value LEFT JOIN analyses a ON a.game = g.id",
                   asked);
  while (games.step()) {
    GameSummary& g = summaries[static_cast<std::size_t>(games.integer(0))].emplace();
    g.id = games.text(1);
    g.started = games.text(2);
    g.finished = games.integer(3) != 0;
    g.total = static_cast<int>(games.integer(4));
    g.bonus = static_cast<int>(games.integer(5));
    if (!games.null(6)) g.place = static_cast<int>(games.integer(6));
    if (!games.null(7)) {
      const auto count = [&](int column) { return static_cast<int>(games.integer(column)); };
      g.analysis = AnalysisFigures{games.real(7), games.real(8), count(9), {count(10), count(11), count(12)}};
    }
    eachEntry(games.text(13), [&g](std::size_t row, int points) { g.points[row] = points; });
  }
  SqliteRows opponents(db,
                       "SELECT k.key, o.name, o.level, o.total FROM json_each(?) k"
                       " JOIN opponents o ON o.game = k.value ORDER BY k.key, o.seat",
                       asked);
  while (opponents.step()) {
    std::optional<GameSummary>& g = summaries[static_cast<std::size_t>(opponents.integer(0))];
    if (g) {
      g->opponents.push_back(
          {std::string(opponents.text(1)), std::string(opponents.text(2)), static_cast<int>(opponents.integer(3))});
    }
  }
  for (const SqliteRows* rows : {&games, &opponents}) {
    if (rows->error()) return failRead(*rows->error()), std::vector<std::optional<GameSummary>>(keys.size());
  }
  return summaries;
}

int HistoryStore::gameCount() {
  sqlite3* db = ownSqlite();
  if (db == nullptr) return 0;
  SqliteRows count(db, "SELECT count(*) FROM games", std::nullopt);
  const int games = count.step() ? static_cast<int>(count.integer(0)) : 0;
  if (count.error()) failRead(*count.error());
  return games;
}

bool HistoryStore::saveAnalyses(const std::vector<Analysed>& found) {
  if (!usable_) return false;
  // Handed to SQLite as one JSON array, [["uid", lost, luck, choices,
  // inaccuracies, mistakes, blunders, [[turn, roll], ...]], ...]: a statement
  // run once for the batch, not once for each game and mistake.
  std::string batch = "[";
  char number[32];
  for (const Analysed& a : found) {
    if (batch.size() > 1) batch += ',';
    batch += '[' + jsonString(a.id);
    for (const double value : {a.figures.lost, a.figures.luck}) {
      batch += ',';
      batch.append(number, std::to_chars(number, number + sizeof number, value).ptr);
    }
    for (const int count : {a.figures.choices, a.figures.graded[0], a.figures.graded[1], a.figures.graded[2]}) {
      batch += ',' + std::to_string(count);
    }
    batch += ",[";
    for (const ChoiceAt& at : a.mistakes) {
      batch += (&at == a.mistakes.data() ? "[" : ",[") + std::to_string(at.turn) + ',' + std::to_string(at.roll) + ']';
    }
    batch += "]]";
  }
  batch += ']';
  return write([&batch](QSqlQuery& q, QSqlError& why) {
    for (const char* statement :
         {"INSERT OR REPLACE INTO analyses(game, lost, luck, choices, inaccuracies, mistakes, blunders)"
          " SELECT g.id, json_extract(a.value, '$[1]'), json_extract(a.value, '$[2]'), json_extract(a.value, '$[3]'),"
          " json_extract(a.value, '$[4]'), json_extract(a.value, '$[5]'), json_extract(a.value, '$[6]')"
          " FROM json_each(?) a JOIN games g ON g.uid = json_extract(a.value, '$[0]')",
          "INSERT OR IGNORE INTO practice(game, turn, roll)"
          " SELECT g.id, json_extract(m.value, '$[0]'), json_extract(m.value, '$[1]')"
          " FROM json_each(?) a JOIN games g ON g.uid = json_extract(a.value, '$[0]'), json_each(a.value, '$[7]') m"}) {
      q.prepare(QString::fromLatin1(statement));
      q.addBindValue(QString::fromStdString(batch));
      if (!q.exec()) return (why = q.lastError()), false;
    }
    return true;
  });
}

std::vector<PracticeItem> HistoryStore::practice() {
  std::vector<PracticeItem> items;
  if (!usable_) return items;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT g.uid, p.turn, p.roll, p.streak, p.due FROM practice p"
                             " JOIN games g ON g.id = p.game WHERE p.learnt = 0"
                             " ORDER BY g.started, g.id, p.turn, p.roll"))) {
    failRead(q.lastError());
    return items;
  }
  while (q.next()) {
    items.push_back({q.value(0).toString().toStdString(),
                     {q.value(1).toInt(), q.value(2).toInt()},
                     {q.value(3).toInt(), q.value(4).toInt(), false}});
  }
  return items;
}

int HistoryStore::practiceAnswers() {
  if (!usable_) return 0;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
  q.addBindValue(QString::fromLatin1(kPracticeAnswers));
  return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

bool HistoryStore::savePracticeAnswer(const PracticeItem& item, int answered) {
  return usable_ && write([&](QSqlQuery& q, QSqlError& why) {
           q.prepare(
               QStringLiteral("UPDATE practice SET streak = ?, due = ?, learnt = ?"
                              " WHERE game = (SELECT id FROM games WHERE uid = ?) AND turn = ? AND roll = ?"));
           q.addBindValue(item.progress.streak);
           q.addBindValue(item.progress.due);
           q.addBindValue(item.progress.learnt ? 1 : 0);
           q.addBindValue(QString::fromStdString(item.game));
           q.addBindValue(item.at.turn);
           q.addBindValue(item.at.roll);
           if (!q.exec()) return (why = q.lastError()), false;
           q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)"));
           q.addBindValue(QString::fromLatin1(kPracticeAnswers));
           q.addBindValue(QString::number(answered));
           return q.exec() || ((why = q.lastError()), false);
         });
}

bool HistoryStore::keepRecord() {
  if (!usable_) return true;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  if (q.exec(QStringLiteral("SELECT value FROM settings WHERE key = 'keep_record'")) && q.next()) {
    return q.value(0).toString() != QLatin1String("0");
  }
  return true;
}

bool HistoryStore::setKeepRecord(bool keep) {
  return usable_ && write([keep](QSqlQuery& q, QSqlError& why) {
           q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES('keep_record', ?)"));
           q.addBindValue(keep ? QStringLiteral("1") : QStringLiteral("0"));
           return q.exec() || ((why = q.lastError()), false);
         });
}

bool HistoryStore::clear() {
  const bool deleted = usable_ && write([](QSqlQuery& q, QSqlError& why) {
                         for (const char* table : {"practice", "analyses", "opponents", "turns", "games"}) {
                           if (!q.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table)))
                             return (why = q.lastError()), false;
                         }
                         return true;
                       });
  // Deleted games leave no trace in the file's free pages.
  if (deleted) QSqlQuery(QSqlDatabase::database(connection_, false)).exec(QStringLiteral("VACUUM"));
  return deleted;
}

bool HistoryStore::deleteGame(const std::string& id) {
  if (!usable_) return false;
  // What the game held is overwritten with zeros as it is deleted, so that
  // it leaves no trace in the file: a VACUUM would rewrite the whole history
  // for one game, on the window's thread.
  QSqlQuery erase(QSqlDatabase::database(connection_, false));
  erase.exec(QStringLiteral("PRAGMA secure_delete = ON"));
  const bool deleted = write([&id](QSqlQuery& q, QSqlError& why) {
    for (const char* table : {"practice", "analyses", "opponents", "turns"}) {
      q.prepare(
          QStringLiteral("DELETE FROM %1 WHERE game = (SELECT id FROM games WHERE uid = ?)").arg(QLatin1String(table)));
      q.addBindValue(QString::fromStdString(id));
      if (!q.exec()) return (why = q.lastError()), false;
    }
    q.prepare(QStringLiteral("DELETE FROM games WHERE uid = ?"));
    q.addBindValue(QString::fromStdString(id));
    return q.exec() || ((why = q.lastError()), false);
  });
  erase.exec(QStringLiteral("PRAGMA secure_delete = OFF"));
  return deleted;
}

}  // namespace korvex::history
