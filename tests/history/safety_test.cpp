// The history keeps every game and touches no file that is not its own:
// older versions, stray logs, other programs' databases, links, FIFOs,
// locks held by another copy and files the player made read-only.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <thread>

#include "games.h"
#include "stored.h"
#include "history/commandline.h"
#include "history/historyfile.h"
#include "history/historystore.h"
#include "history/recorder.h"

namespace korvex::history {
namespace {

// A connection of SQLite's own, as another program or a person at the shell
// would have one: nothing of the program's between it and the file.
class Raw {
 public:
  explicit Raw(const QString& file) { sqlite3_open(QFile::encodeName(file).constData(), &db_); }
  ~Raw() { sqlite3_close(db_); }
  Raw(const Raw&) = delete;
  Raw& operator=(const Raw&) = delete;

  // Runs the statements; the last answer's first column, or the error.
  std::string run(const std::string& sql) {
    std::string answer;
    char* error = nullptr;
    const auto keep = [](void* out, int, char** values, char**) {
      *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
      return 0;
    };
    if (sqlite3_exec(db_, sql.c_str(), keep, &answer, &error) != SQLITE_OK) {
      answer = std::string("error: ") + (error != nullptr ? error : "");
      sqlite3_free(error);
    }
    return answer;
  }
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

QByteArray bytesOf(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

class Safety : public ::testing::Test {
 protected:
  QString path(const QString& name = QStringLiteral("history.sqlite")) const { return dir_.filePath(name); }
  std::vector<GameRecord> games(int count, std::uint32_t seed = 1) {
    std::mt19937 random(seed);
    std::vector<GameRecord> made;
    for (int n = 0; n < count; ++n) {
      made.push_back(test::randomGame(random, kRows, "s" + std::to_string(seed) + "-" + std::to_string(n),
                                      "2026-12-1" + std::to_string(n % 10) + "T04:15:02Z"));
    }
    return made;
  }
  // A history holding `count` games, closed.
  void history(const QString& file, int count) {
    HistoryStore store(file);
    ASSERT_TRUE(store.usable()) << store.problem().value_or("").toStdString();
    for (const GameRecord& g : games(count)) ASSERT_TRUE(store.save(g));
  }
  QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot); }

  QTemporaryDir dir_;
};

// Each released version, as that version made it, opens with its game and
// ends with the tables of a new file, statement for statement: a step
// folded into a released version afterwards shows here. Both open again as
// histories of this version, whose schema the store knows beforehand.
TEST_F(Safety, EveryReleasedVersionBecomesWhatANewFileIs) {
  const auto schemaOf = [](const QString& file) {
    return Raw(file).run(
        "SELECT group_concat(type || ' ' || name || ' ' || tbl_name || ' ' || ifnull(sql, ''), '\n')"
        " FROM (SELECT * FROM sqlite_master ORDER BY type, name)");
  };
  { HistoryStore fresh(path(QStringLiteral("fresh.sqlite"))); }
  EXPECT_TRUE(HistoryStore(path(QStringLiteral("fresh.sqlite"))).usable());
  const std::string expected = schemaOf(path(QStringLiteral("fresh.sqlite")));
  // One fixture for each version that was released, made by that version.
  const QStringList released =
      QDir(QStringLiteral(KORVEX_HISTORY_FIXTURES)).entryList({QStringLiteral("history-v*.sql")});
  ASSERT_GE(released.size(), 4);
  for (const QString& name : released) {
    SCOPED_TRACE(name.toStdString());
    QFile fixture(QStringLiteral(KORVEX_HISTORY_FIXTURES "/") + name);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QString file = path(name + QStringLiteral(".sqlite"));
    ASSERT_EQ(Raw(file).run(fixture.readAll().toStdString()), "");
    {
      HistoryStore store(file);
      ASSERT_TRUE(store.usable()) << store.problem().value_or("").toStdString();
      const std::vector<GameRecord> kept = store.games();
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(kept[0].id, "v1-game");
      EXPECT_EQ(kept[0].total, 30);
      // The statistics read the rows taken from the game itself, filled in
      // from its turns on the way up.
      std::array<std::optional<int>, kRows> taken{};
      for (const Turn& t : kept[0].turns) {
        if (t.entry) taken[static_cast<std::size_t>(*t.entry)] = t.points;
      }
      ASSERT_NE(taken, decltype(taken){});
      const std::vector<GameSummary> summed = test::everySummary(store);
      ASSERT_EQ(summed.size(), 1u);
      EXPECT_EQ(summed[0].points, taken);
    }
    EXPECT_EQ(schemaOf(file), expected);
    EXPECT_EQ(Raw(file).run("PRAGMA user_version"), std::to_string(kSchemaVersion));
    EXPECT_TRUE(HistoryStore(file).usable());
  }
}

// Read back from a second connection, not taken from the code's word.
TEST_F(Safety, TheHistoryKeepsAWriteAheadLog) {
  HistoryStore store(path());
  ASSERT_TRUE(store.usable());
  ASSERT_TRUE(store.save(games(1)[0]));
  EXPECT_EQ(Raw(path()).run("PRAGMA journal_mode"), "wal");
  EXPECT_TRUE(QFileInfo::exists(path() + QStringLiteral("-wal")));
}

// Another database's log copied beside a history that keeps none: SQLite
// would apply it and the history would look damaged. It is moved aside,
// byte for byte, and the games stay.
TEST_F(Safety, AStrayLogIsMovedAsideAndEveryGameStays) {
  // In the history's own journal mode the log beside it is looked into
  // before it is let in; in the old one no log belongs beside it at all.
  for (const char* mode : {"wal", "delete"}) {
    SCOPED_TRACE(mode);
    for (const QString& file : files()) QFile::remove(path(file));
    history(path(), 7);
    ASSERT_EQ(Raw(path()).run(std::string("PRAGMA journal_mode=") + mode), mode);
    {
      Raw other(path(QStringLiteral("other.sqlite")));
      ASSERT_EQ(other.run("PRAGMA journal_mode=WAL"), "wal");
      sqlite3_db_config(other.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      ASSERT_EQ(other.run("CREATE TABLE games(x); INSERT INTO games VALUES(zeroblob(9000));"), "");
    }
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("other.sqlite-wal")), path() + QStringLiteral("-wal")));
    const QByteArray stray = bytesOf(path() + QStringLiteral("-wal"));
    ASSERT_GT(stray.size(), 9000);

    {
      HistoryStore store(path());
      ASSERT_TRUE(store.usable()) << store.problem().value_or("").toStdString();
      EXPECT_TRUE(store.setAside().isEmpty());
      EXPECT_EQ(store.games(), games(7));
    }
    EXPECT_EQ(Raw(path()).run("SELECT count(*) FROM games"), "7");
    const QStringList aside = QDir(dir_.path()).entryList({QStringLiteral("history.sqlite.stray-*-wal")});
    ASSERT_EQ(aside.size(), 1) << files().join(u' ').toStdString();
    EXPECT_EQ(bytesOf(path(aside[0])), stray);
  }
}

// A log that is the file's own is let in: the games of a copy of the game
// that stopped before its last checkpoint stay.
TEST_F(Safety, TheFilesOwnLogIsKept) {
  history(path(), 2);
  {
    Raw killed(path());
    sqlite3_db_config(killed.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(killed.run("UPDATE games SET total = 77 WHERE uid = 's1-0'"), "");
  }
  ASSERT_TRUE(QFileInfo::exists(path() + QStringLiteral("-wal")));
  HistoryStore store(path());
  ASSERT_TRUE(store.usable()) << store.problem().value_or("").toStdString();
  EXPECT_EQ(store.games(std::string("s1-0")).at(0).total, 77);
  EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("*stray*")}).isEmpty()) << files().join(u' ').toStdString();
}

// Files that hold what this program did not make are not its own: told,
// and left byte for byte as they were.
TEST_F(Safety, AnotherProgramsDatabaseOrOneWithForeignCodeIsLeftAsItIs) {
  const struct {
    const char* what;
    bool history;
    const char* sql;
  } cases[] = {
      {"a trigger someone added", true,
       "CREATE TRIGGER t AFTER INSERT ON games BEGIN DELETE FROM games WHERE id <> new.id; END"},
      {"a view someone added", true, "CREATE VIEW everything AS SELECT * FROM games"},
      {"a table someone added", true, "CREATE TABLE notes(text)"},
      {"a generated column someone added", true, "ALTER TABLE games ADD COLUMN note TEXT AS (uid || 'x') VIRTUAL"},
      {"another program's tables", false, "CREATE TABLE notes(text); INSERT INTO notes VALUES('mine')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(path());
    if (c.history) history(path(), 3);
    ASSERT_EQ(Raw(path()).run(c.sql), "");
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0644), 0);
    const QByteArray before = bytesOf(path());
    {
      HistoryStore store(path());
      EXPECT_FALSE(store.usable());
      ASSERT_TRUE(store.problem());
      EXPECT_NE(store.problem()->indexOf(QLatin1String("left as it is")), -1) << store.problem()->toStdString();
      EXPECT_FALSE(store.save(games(1, 9)[0]));
    }
    EXPECT_EQ(bytesOf(path()), before);
    struct stat st {};
    ::stat(QFile::encodeName(path()).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(files(), QStringList{QStringLiteral("history.sqlite")});
  }
}

// A link, a FIFO or a folder where the history or its log should be: never
// followed, never waited on, nothing made or changed through it, and the
// command line's export ends with an error.
TEST_F(Safety, WhatIsNotARegularFileIsNeverFollowedNorWaitedOn) {
  const QString elsewhere = path(QStringLiteral("elsewhere"));
  QDir().mkpath(elsewhere);
  const QString target = elsewhere + QStringLiteral("/target.sqlite");
  history(target, 2);
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
  const QByteArray targetBytes = bytesOf(target);
  const auto link = [](const QString& to, const QString& at) {
    return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()) == 0;
  };
  const struct {
    const char* what;
    std::function<bool(const QString&)> make;
  } cases[] = {
      {"a link to a history elsewhere", [&](const QString& at) { return link(target, at); }},
      {"a link to nothing", [&](const QString& at) { return link(elsewhere + QStringLiteral("/none.sqlite"), at); }},
      {"a link as the log",
       [&](const QString& at) {
         history(at, 1);
         return link(target, at + QStringLiteral("-wal"));
       }},
      {"a FIFO", [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; }},
      {"a FIFO as the journal",
       [&](const QString& at) {
         history(at, 1);
         return ::mkfifo(QFile::encodeName(at + QStringLiteral("-journal")).constData(), 0600) == 0;
       }},
      {"a folder", [](const QString& at) { return QDir().mkpath(at); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString at = path(QStringLiteral("case%1/history.sqlite").arg(++n));
    QDir().mkpath(QFileInfo(at).absolutePath());
    ASSERT_TRUE(c.make(at));
    {
      HistoryStore store(at);
      EXPECT_FALSE(store.usable());
      ASSERT_TRUE(store.problem());
      EXPECT_NE(store.problem()->indexOf(QLatin1String("left as it is")), -1) << store.problem()->toStdString();
    }
    EXPECT_EQ(runHistoryCommand(QStringLiteral("--export-history"), path(QStringLiteral("out.jsonl")), at), 1);
    EXPECT_EQ(bytesOf(target), targetBytes);
    struct stat st {};
    ::stat(QFile::encodeName(target).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_FALSE(QFileInfo::exists(elsewhere + QStringLiteral("/none.sqlite")));
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files).size(), 1);
  }
}

// Another copy holding the history for a while, as an import's batch or the
// statistics do: the game waits off the window's thread, says nothing, and
// keeps the game.
TEST_F(Safety, ALockHeldAWhileIsWaitedForWithoutAWord) {
  Recorder recorder(path());
  recorder.flush();
  int told = 0;
  QObject::connect(&recorder, &Recorder::failed, [&told] { ++told; });
  Raw other(path());
  ASSERT_EQ(other.run("BEGIN IMMEDIATE"), "");
  std::jthread release([&other] {
    std::this_thread::sleep_for(std::chrono::seconds(6));
    other.run("COMMIT");
  });
  recorder.follow({.kind = GameEvent::Kind::kNewGame});
  GameEvent roll{.kind = GameEvent::Kind::kRoll, .turn = 1};
  roll.view.rolls = 1;
  roll.view.dice = {1, 2, 3, 4, 6};
  recorder.follow(roll);
  recorder.flush();
  EXPECT_EQ(told, 0) << recorder.problem().value_or("").toStdString();
  EXPECT_EQ(HistoryStore(path()).games().size(), 1u);
}

// Reading needs no write access: a history the player made read-only is
// exported whole, of this version or of a released older one, which is
// brought up to date in memory and never written.
TEST_F(Safety, AReadOnlyHistoryIsExportedWhateverItsVersion) {
  history(path(), 3);
  QFile fixture(QStringLiteral(KORVEX_HISTORY_FIXTURES "/history-v1.sql"));
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  ASSERT_EQ(Raw(path(QStringLiteral("v1.sqlite"))).run(fixture.readAll().toStdString()), "");
  for (const auto& [file, games] : {std::pair(path(), 3), std::pair(path(QStringLiteral("v1.sqlite")), 1)}) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    const QByteArray before = bytesOf(file);
    const QString out = path(QStringLiteral("out.jsonl"));
    EXPECT_EQ(runHistoryCommand(QStringLiteral("--export-history"), out, file), 0);
    EXPECT_EQ(bytesOf(out).count('\n'), games);
    HistoryStore store(file);
    EXPECT_FALSE(store.save(this->games(1, 5)[0]));
    EXPECT_EQ(store.games().size(), static_cast<std::size_t>(games));
    EXPECT_EQ(bytesOf(file), before);
    ::chmod(QFile::encodeName(file).constData(), 0644);
  }
}

// An import reads its games between its transactions, so that a slow
// source (a pipe, a terminal) never keeps another copy of the game waiting.
TEST_F(Safety, AnImportHoldsNoLockWhileItReads) {
  HistoryStore store(path());
  const std::vector<GameRecord> incoming = games(600);
  std::size_t given = 0;
  int writable = 0;
  const std::optional<int> added = store.merge([&]() -> std::optional<GameRecord> {
    if (given % 100 == 50) {
      Raw other(path());
      sqlite3_busy_timeout(other.handle(), 0);
      writable += other.run("BEGIN IMMEDIATE; ROLLBACK;") == "" ? 1 : 0;
    }
    if (given == incoming.size()) return std::nullopt;
    return incoming[given++];
  });
  EXPECT_EQ(added, 600);
  EXPECT_EQ(writable, 6);
}

// A history another copy set aside while this one had it open: nothing is
// written into the file that is no longer the history.
TEST_F(Safety, AFileSetAsideByAnotherCopyIsNotWrittenAnyMore) {
  HistoryStore store(path());
  ASSERT_TRUE(store.save(games(1)[0]));
  const std::optional<QString> aside = moveAside(path(), QStringLiteral(".damaged-test"), kWholeSet);
  ASSERT_TRUE(aside);
  const QByteArray before = bytesOf(*aside);
  EXPECT_FALSE(store.save(games(2)[1]));
  EXPECT_NE(store.lastProblem().indexOf(QLatin1String("set aside")), -1) << store.lastProblem().toStdString();
  EXPECT_EQ(bytesOf(*aside), before);
}

// A page of the turns damaged: reading fails, and says so, instead of
// exporting games without their turns.
TEST_F(Safety, AReadThatFailsHalfWayIsAFailure) {
  history(path(), 300);
  Raw raw(path());
  ASSERT_EQ(raw.run("PRAGMA journal_mode=DELETE"), "delete");
  const std::string page =
      raw.run("SELECT pageno FROM dbstat WHERE name = 'turns' AND pagetype = 'leaf' LIMIT 1 OFFSET 5");
  ASSERT_FALSE(page.empty());
  QByteArray bytes = bytesOf(path());
  bytes.replace((std::stoi(page) - 1) * 4096 + 8, 64, QByteArray(64, '\x7f'));
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  EXPECT_EQ(runHistoryCommand(QStringLiteral("--export-history"), path(QStringLiteral("out.jsonl")), path()), 1);
  HistoryStore store(path());
  EXPECT_TRUE(store.games().empty());
  EXPECT_TRUE(store.readFailed());
}

// A page damaged inside the file, which reading the schema does not reach:
// the whole-file check that follows damage SQLite told of sets it aside as
// it lay on disk.
TEST_F(Safety, DamageInsideTheFileIsSetAsideWhenCheckedWhole) {
  history(path(), 40);
  ASSERT_EQ(Raw(path()).run("PRAGMA journal_mode=DELETE"), "delete");
  QByteArray bytes = bytesOf(path());
  ASSERT_GT(bytes.size(), 4096 * 6);
  bytes.replace(4096 * 4, 4096, QByteArray(4096, '\x5a'));
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();

  HistoryStore store(path(), kPatientMs, HistoryStore::Check::kWholeFile);
  ASSERT_TRUE(store.usable()) << store.problem().value_or("").toStdString();
  ASSERT_FALSE(store.setAside().isEmpty());
  EXPECT_EQ(bytesOf(store.setAside()), bytes);
  EXPECT_TRUE(store.games().empty());
}

}  // namespace
}  // namespace korvex::history
