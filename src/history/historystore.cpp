#include "history/historystore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <charconv>
#include <map>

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
};

constexpr auto kPracticeAnswers = "practice_answers";

// SQLite's own codes for a file that is not a database, or a damaged one.
const QStringList kUnreadable = {QStringLiteral("26"), QStringLiteral("11")};

QString encodeRolls(const std::vector<rules::Dice>& rolls) {
  QStringList out;
  for (const rules::Dice& dice : rolls) {
    QString faces;
    for (const int face : dice) faces += QChar(u'0' + face);
    out << faces;
  }
  // Not a null text, which SQLite would take for NULL.
  return out.isEmpty() ? QStringLiteral("") : out.join(u',');
}

QString encodeHolds(const std::vector<Held>& holds) {
  QStringList out;
  for (const Held& held : holds) {
    QString dice;
    for (std::size_t die = 0; die < held.size(); ++die) {
      if (held[die]) dice += QChar(u'1' + static_cast<char16_t>(die));
    }
    out << (dice.isEmpty() ? QStringLiteral("-") : dice);
  }
  return out.isEmpty() ? QStringLiteral("") : out.join(u',');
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

HistoryStore::HistoryStore(const QString& path, int busyMs) : path_(path), busyMs_(busyMs) {
  static std::atomic<int> connections{0};
  connection_ = QStringLiteral("korvex-history-%1").arg(++connections);
  usable_ = open() && migrate();
}

HistoryStore::~HistoryStore() {
  if (QSqlDatabase::contains(connection_)) {
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
  }
}

bool HistoryStore::fail(const QString& what) {
  if (!problem_) problem_ = what;
  return false;
}

bool HistoryStore::open() {
  if (path_.isEmpty()) return fail(QStringLiteral("there is no data folder to keep it in"));
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
    return fail(QStringLiteral("the SQLite driver of Qt SQL is not installed"));
  }
  const QFileInfo file(path_);
  const QString folder = file.absolutePath();
  if (!QFileInfo::exists(folder)) {
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("cannot make the folder %1").arg(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0700);
  }
  const bool exists = QFileInfo::exists(path_);
  const bool readOnly = !leftWritable(folder) || (exists && !leftWritable(path_));
  if (readOnly && !exists) return fail(QStringLiteral("%1 is read-only").arg(folder));
  // Made before SQLite opens it, so that it and its journal are private
  // from the first byte.
  const QByteArray name = QFile::encodeName(path_);
  const int fd = readOnly ? -1 : ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    ::close(fd);
  }

  for (int attempt = 0; attempt < 2; ++attempt) {
    {
      QSqlDatabase db = QSqlDatabase::contains(connection_)
                            ? QSqlDatabase::database(connection_, false)
                            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
      db.setDatabaseName(path_);
      db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs_) +
                           (readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
      if (!db.open()) return fail(QStringLiteral("cannot open %1: %2").arg(path_, db.lastError().text()));
      QSqlQuery check(db);
      if (check.exec(QStringLiteral("PRAGMA quick_check")) && check.next() &&
          check.value(0).toString() == QLatin1String("ok")) {
        // Read, for the statistics, but never written.
        if (readOnly)
          return fail(QStringLiteral("%1 is read-only").arg(exists && !leftWritable(path_) ? path_ : folder)), true;
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        return true;
      }
      const bool unreadable = !check.isActive() ? kUnreadable.contains(check.lastError().nativeErrorCode()) : true;
      if (!unreadable || attempt > 0 || readOnly) {
        return fail(QStringLiteral("cannot read %1: %2").arg(path_, check.lastError().text()));
      }
      db.close();
    }
    // Set aside, never deleted: the player may want it back.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    setAside_ = path_ + QStringLiteral(".damaged-") + stamp;
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
      if (QFileInfo::exists(path_ + suffix) && !QFile::rename(path_ + suffix, setAside_ + suffix)) {
        return fail(QStringLiteral("cannot set the damaged %1 aside").arg(path_ + suffix));
      }
    }
    const int fresh = ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fresh >= 0) ::close(fresh);
  }
  return false;
}

bool HistoryStore::migrate() {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
    return fail(QStringLiteral("cannot read %1: %2").arg(path_, q.lastError().text()));
  }
  const int version = q.value(0).toInt();
  if (version > kSchemaVersion) {
    return fail(QStringLiteral("%1 was written by a newer version of the game").arg(path_));
  }
  if (version == kSchemaVersion) return true;
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
    return fail(QStringLiteral("cannot write %1: %2").arg(path_, q.lastError().text()));
  }
  // Another copy of the game may have brought it up to date meanwhile.
  q.exec(QStringLiteral("PRAGMA user_version"));
  int from = q.next() ? q.value(0).toInt() : version;
  for (; from < kSchemaVersion; ++from) {
    for (const char* statement : kMigrations[static_cast<std::size_t>(from)]) {
      if (!q.exec(QString::fromLatin1(statement))) {
        const QString why = q.lastError().text();
        q.exec(QStringLiteral("ROLLBACK"));
        return fail(QStringLiteral("cannot write %1: %2").arg(path_, why));
      }
    }
  }
  q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
  if (!q.exec(QStringLiteral("COMMIT"))) {
    const QString why = q.lastError().text();
    q.exec(QStringLiteral("ROLLBACK"));
    return fail(QStringLiteral("cannot write %1: %2").arg(path_, why));
  }
  return true;
}

bool HistoryStore::saveIn(const GameRecord& game, QString& why) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  q.prepare(QStringLiteral(
      "INSERT INTO games(uid, started, ended, finished, bonus_above, bonus_points, five_equal_full_house, total,"
      " bonus, place) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
      " ON CONFLICT(uid) DO UPDATE SET ended = excluded.ended, finished = excluded.finished,"
      " total = excluded.total, bonus = excluded.bonus, place = excluded.place"));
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
  why = QStringLiteral("no game stored");
  if (!q.exec()) return (why = q.lastError().text()), false;
  q.prepare(QStringLiteral("SELECT id FROM games WHERE uid = ?"));
  q.addBindValue(QString::fromStdString(game.id));
  if (!q.exec() || !q.next()) return (why = q.lastError().text()), false;
  const qlonglong key = q.value(0).toLongLong();
  q.prepare(QStringLiteral("DELETE FROM analyses WHERE game = ?"));
  q.addBindValue(key);
  if (!q.exec()) return (why = q.lastError().text()), false;
  q.prepare(
      QStringLiteral("INSERT INTO turns(game, turn, rolls, holds, entry, scratch, points) VALUES(?, ?, ?, ?, ?, ?, ?)"
                     " ON CONFLICT(game, turn) DO UPDATE SET rolls = excluded.rolls, holds = excluded.holds,"
                     " entry = excluded.entry, scratch = excluded.scratch, points = excluded.points"));
  for (std::size_t n = 0; n < game.turns.size(); ++n) {
    const Turn& t = game.turns[n];
    q.addBindValue(key);
    q.addBindValue(static_cast<int>(n) + 1);
    q.addBindValue(encodeRolls(t.rolls));
    q.addBindValue(encodeHolds(t.holds));
    q.addBindValue(optional(t.entry ? std::optional<int>(*t.entry) : std::nullopt));
    q.addBindValue(t.scratch ? 1 : 0);
    q.addBindValue(t.points);
    if (!q.exec()) return (why = q.lastError().text()), false;
  }
  q.prepare(QStringLiteral("DELETE FROM opponents WHERE game = ?"));
  q.addBindValue(key);
  if (!q.exec()) return (why = q.lastError().text()), false;
  q.prepare(QStringLiteral("INSERT INTO opponents(game, seat, name, level, total) VALUES(?, ?, ?, ?, ?)"));
  for (std::size_t seat = 0; seat < game.opponents.size(); ++seat) {
    const OpponentResult& o = game.opponents[seat];
    q.addBindValue(key);
    q.addBindValue(static_cast<int>(seat));
    q.addBindValue(QString::fromStdString(o.name));
    q.addBindValue(QString::fromStdString(o.level));
    q.addBindValue(o.total);
    if (!q.exec()) return (why = q.lastError().text()), false;
  }
  return true;
}

bool HistoryStore::save(const GameRecord& game) {
  if (!usable_) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  QString why;
  if (q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
    if (saveIn(game, why) && q.exec(QStringLiteral("COMMIT"))) return true;
  }
  if (why.isEmpty()) why = q.lastError().text();
  QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
  return fail(QStringLiteral("cannot write %1: %2").arg(path_, why));
}

std::optional<int> HistoryStore::merge(const std::vector<GameRecord>& games) {
  if (!usable_) return std::nullopt;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
    fail(QStringLiteral("cannot write %1: %2").arg(path_, q.lastError().text()));
    return std::nullopt;
  }
  int added = 0;
  for (const GameRecord& game : games) {
    q.prepare(QStringLiteral("SELECT 1 FROM games WHERE uid = ?"));
    q.addBindValue(QString::fromStdString(game.id));
    QString why;
    if (q.exec() && q.next()) continue;
    if (!q.isActive() || !saveIn(game, why)) {
      if (why.isEmpty()) why = q.lastError().text();
      QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
      fail(QStringLiteral("cannot write %1: %2").arg(path_, why));
      return std::nullopt;
    }
    ++added;
  }
  if (!q.exec(QStringLiteral("COMMIT"))) {
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    fail(QStringLiteral("cannot write %1: %2").arg(path_, q.lastError().text()));
    return std::nullopt;
  }
  return added;
}

std::vector<GameRecord> HistoryStore::games(const std::optional<std::string>& id) {
  return gamesWhere(id ? QStringLiteral("WHERE uid = ?") : QString(), id);
}

std::vector<GameRecord> HistoryStore::unanalysed() {
  return gamesWhere(
      QStringLiteral("WHERE finished = 1 AND NOT EXISTS (SELECT 1 FROM analyses a WHERE a.game = games.id)"), {});
}

std::vector<GameRecord> HistoryStore::gamesWhere(const QString& where, const std::optional<std::string>& bound) {
  std::vector<GameRecord> games;
  if (!usable_) return games;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  q.setForwardOnly(true);
  const auto chosen = [&](const QString& query) {
    q.prepare(query.arg(where));
    if (bound) q.addBindValue(QString::fromStdString(*bound));
    return q.exec();
  };
  std::map<qlonglong, std::size_t> index;
  if (!chosen(QStringLiteral("SELECT id, uid, started, ended, finished, bonus_above, bonus_points,"
                             " five_equal_full_house, total, bonus, place FROM games %1 ORDER BY started, id"))) {
    fail(QStringLiteral("cannot read %1: %2").arg(path_, q.lastError().text()));
    return games;
  }
  while (q.next()) {
    GameRecord g;
    g.id = q.value(1).toString().toStdString();
    g.started = q.value(2).toString().toStdString();
    if (!q.value(3).isNull()) g.ended = q.value(3).toString().toStdString();
    g.finished = q.value(4).toInt() != 0;
    g.rules = {q.value(5).toInt(), q.value(6).toInt(), q.value(7).toInt() != 0};
    g.total = q.value(8).toInt();
    g.bonus = q.value(9).toInt();
    g.place = optionalInt(q.value(10));
    index[q.value(0).toLongLong()] = games.size();
    games.push_back(std::move(g));
  }
  if (!chosen(QStringLiteral("SELECT game, rolls, holds, entry, scratch, points FROM turns"
                             " WHERE game IN (SELECT id FROM games %1) ORDER BY game, turn"))) {
    fail(QStringLiteral("cannot read %1: %2").arg(path_, q.lastError().text()));
    return {};
  }
  while (q.next()) {
    const auto found = index.find(q.value(0).toLongLong());
    if (found == index.end()) continue;
    Turn t;
    t.rolls = decodeRolls(q.value(1).toString());
    t.holds = decodeHolds(q.value(2).toString());
    if (!q.value(3).isNull()) t.entry = static_cast<Row>(q.value(3).toInt());
    t.scratch = q.value(4).toInt() != 0;
    t.points = q.value(5).toInt();
    games[found->second].turns.push_back(std::move(t));
  }
  if (!chosen(QStringLiteral("SELECT game, name, level, total FROM opponents"
                             " WHERE game IN (SELECT id FROM games %1) ORDER BY game, seat"))) {
    fail(QStringLiteral("cannot read %1: %2").arg(path_, q.lastError().text()));
    return {};
  }
  while (q.next()) {
    const auto found = index.find(q.value(0).toLongLong());
    if (found == index.end()) continue;
    games[found->second].opponents.push_back(
        {q.value(1).toString().toStdString(), q.value(2).toString().toStdString(), q.value(3).toInt()});
  }
  return games;
}

std::vector<GameSummary> HistoryStore::summaries() {
  std::vector<GameSummary> games;
  if (!usable_) return games;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // One row a game: its entries folded into "row:points" pairs.
  if (!q.exec(QStringLiteral("SELECT g.uid, g.started, g.finished, g.total, g.bonus, g.place,"
                             " (SELECT group_concat(t.entry || ':' || t.points) FROM turns t"
                             "  WHERE t.game = g.id AND t.entry IS NOT NULL),"
                             " a.lost, a.luck, a.choices, a.inaccuracies, a.mistakes, a.blunders,"
                             " (SELECT group_concat(o.level || ':' || o.total) FROM opponents o WHERE o.game = g.id)"
                             " FROM games g"
                             " LEFT JOIN analyses a ON a.game = g.id ORDER BY g.started, g.id"))) {
    fail(QStringLiteral("cannot read %1: %2").arg(path_, q.lastError().text()));
    return games;
  }
  while (q.next()) {
    GameSummary g;
    g.id = q.value(0).toString().toStdString();
    g.started = q.value(1).toString().toStdString();
    g.finished = q.value(2).toInt() != 0;
    g.total = q.value(3).toInt();
    g.bonus = q.value(4).toInt();
    g.place = optionalInt(q.value(5));
    const QString entries = q.value(6).toString();
    for (const QStringView pair : QStringView(entries).split(u',', Qt::SkipEmptyParts)) {
      const qsizetype colon = pair.indexOf(u':');
      const int row = pair.left(colon).toInt();
      if (row >= 0 && row < kRows) g.points[static_cast<std::size_t>(row)] = pair.mid(colon + 1).toInt();
    }
    if (!q.value(7).isNull()) {
      g.analysis = AnalysisFigures{q.value(7).toDouble(),
                                   q.value(8).toDouble(),
                                   q.value(9).toInt(),
                                   {q.value(10).toInt(), q.value(11).toInt(), q.value(12).toInt()}};
    }
    const QString opponents = q.value(13).toString();
    for (const QStringView pair : QStringView(opponents).split(u',', Qt::SkipEmptyParts)) {
      const qsizetype colon = pair.lastIndexOf(u':');
      g.opponents.push_back({{}, pair.left(colon).toString().toStdString(), pair.mid(colon + 1).toInt()});
    }
    games.push_back(std::move(g));
  }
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
    batch += "[\"";
    for (const char c : a.id) {
      if (c == '"' || c == '\\') batch += '\\';
      batch += c;
    }
    batch += '"';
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
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  bool saved = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
  for (const char* statement :
       {"INSERT OR REPLACE INTO analyses(game, lost, luck, choices, inaccuracies, mistakes, blunders)"
        " SELECT g.id, json_extract(a.value, '$[1]'), json_extract(a.value, '$[2]'), json_extract(a.value, '$[3]'),"
        " json_extract(a.value, '$[4]'), json_extract(a.value, '$[5]'), json_extract(a.value, '$[6]')"
        " FROM json_each(?) a JOIN games g ON g.uid = json_extract(a.value, '$[0]')",
        "INSERT OR IGNORE INTO practice(game, turn, roll)"
        " SELECT g.id, json_extract(m.value, '$[0]'), json_extract(m.value, '$[1]')"
        " FROM json_each(?) a JOIN games g ON g.uid = json_extract(a.value, '$[0]'), json_each(a.value, '$[7]') m"}) {
    if (!saved) break;
    q.prepare(QString::fromLatin1(statement));
    q.addBindValue(QString::fromStdString(batch));
    saved = q.exec();
  }
  if (saved && q.exec(QStringLiteral("COMMIT"))) return true;
  const QString why = q.lastError().text();
  QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
  return fail(QStringLiteral("cannot write %1: %2").arg(path_, why));
}

std::vector<PracticeItem> HistoryStore::practice() {
  std::vector<PracticeItem> items;
  if (!usable_) return items;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT g.uid, p.turn, p.roll, p.streak, p.due FROM practice p"
                             " JOIN games g ON g.id = p.game WHERE p.learnt = 0"
                             " ORDER BY g.started, g.id, p.turn, p.roll"))) {
    fail(QStringLiteral("cannot read %1: %2").arg(path_, q.lastError().text()));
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
  if (!usable_) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  bool saved = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
  if (saved) {
    q.prepare(
        QStringLiteral("UPDATE practice SET streak = ?, due = ?, learnt = ?"
                       " WHERE game = (SELECT id FROM games WHERE uid = ?) AND turn = ? AND roll = ?"));
    q.addBindValue(item.progress.streak);
    q.addBindValue(item.progress.due);
    q.addBindValue(item.progress.learnt ? 1 : 0);
    q.addBindValue(QString::fromStdString(item.game));
    q.addBindValue(item.at.turn);
    q.addBindValue(item.at.roll);
    saved = q.exec();
  }
  if (saved) {
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)"));
    q.addBindValue(QString::fromLatin1(kPracticeAnswers));
    q.addBindValue(QString::number(answered));
    saved = q.exec();
  }
  if (saved && q.exec(QStringLiteral("COMMIT"))) return true;
  const QString why = q.lastError().text();
  QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
  return fail(QStringLiteral("cannot write %1: %2").arg(path_, why));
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
  if (!usable_) return false;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings(key, value) VALUES('keep_record', ?)"));
  q.addBindValue(keep ? QStringLiteral("1") : QStringLiteral("0"));
  return q.exec() || fail(QStringLiteral("cannot write %1: %2").arg(path_, q.lastError().text()));
}

bool HistoryStore::clear() {
  if (!usable_) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  const bool deleted = q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.exec(QStringLiteral("DELETE FROM practice")) &&
                       q.exec(QStringLiteral("DELETE FROM analyses")) &&
                       q.exec(QStringLiteral("DELETE FROM opponents")) && q.exec(QStringLiteral("DELETE FROM turns")) &&
                       q.exec(QStringLiteral("DELETE FROM games")) && q.exec(QStringLiteral("COMMIT"));
  if (!deleted) {
    const QString why = q.lastError().text();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return fail(QStringLiteral("cannot write %1: %2").arg(path_, why));
  }
  // Deleted games leave no trace in the file's free pages.
  QSqlQuery(db).exec(QStringLiteral("VACUUM"));
  return true;
}

}  // namespace korvex::history
