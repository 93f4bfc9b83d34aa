// The database: what it keeps, how it grows from older versions, and how it
// fails without taking the game down.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <thread>

#include "games.h"
#include "stored.h"
#include "history/commandline.h"
#include "history/exchange.h"
#include "history/historystore.h"
#include "history/recorder.h"

namespace korvex::history {
namespace {

// Each test runs on a fresh fixture, so on its own temporary folder: no database, export or locked
// file of one test is seen by another, and the folder is deleted with the fixture.
class Store : public ::testing::Test {
 protected:
  QString path(const QString& name = QStringLiteral("history.sqlite")) const { return dir_.filePath(name); }
  // The seed fixes the random generator and is part of the ids, so calls with different seeds give
  // games that can be kept side by side. Every third game is short: n = 0 gets 1 row and n = 3
  // gets 4, while n = 1 and n = 2 get all kRows.
  std::vector<GameRecord> someGames(int count, std::uint32_t seed = 1) {
    std::mt19937 random(seed);
    std::vector<GameRecord> games;
    for (int n = 0; n < count; ++n) {
      games.push_back(test::randomGame(
          random, n % 3 ? kRows : 1 + n % (kRows - 1), "g" + std::to_string(seed) + "-" + std::to_string(n),
          "2026-12-" + std::to_string(10 + n % 10) + "T04:" + std::to_string(10 + n) + ":00Z"));
    }
    // The days repeat after ten games: n = 10 starts on 2026-12-10 at 04:20, before n = 1 on
    // 2026-12-11. Sorting puts the games in the order in which the store gives them back, so tests
    // can compare whole vectors. The texts have a fixed width, so their order is the order of
    // time.
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.started < b.started; });
    return games;
  }
  static int mode(const QString& file) {
    // Zeroed first, so a file that cannot be examined gives mode 0 and matches none of the modes
    // expected.
    struct stat st {};
    ::stat(QFile::encodeName(file).constData(), &st);
    return static_cast<int>(st.st_mode & 0777);
  }

  QTemporaryDir dir_;
};

TEST_F(Store, KeepsGamesAsSavedAndEachSaveReplacesTheGameWhole) {
  const std::vector<GameRecord> games = someGames(12);
  {
    // Neither folder exists yet: the store has to make both, and the mode of the inner one is
    // checked at the end.
    HistoryStore store(path(QStringLiteral("new/folder/history.sqlite")));
    ASSERT_TRUE(store.usable()) << store.problem()->toStdString();
    // A one-turn, unfinished state of games[1] is saved first; the loop then saves the full game
    // under the same id. Turns or flags left from the first save would break the comparison after
    // reopening.
    GameRecord growing = games[1];
    growing.turns.resize(1);
    growing.finished = false;
    EXPECT_TRUE(store.save(growing));
    for (const GameRecord& g : games) EXPECT_TRUE(store.save(g)) << store.problem().value_or("").toStdString();
  }
  // The first store is closed by now, so what is compared here was read from the file and not from
  // memory.
  HistoryStore again(path(QStringLiteral("new/folder/history.sqlite")));
  EXPECT_EQ(again.games(), games);
  EXPECT_EQ(again.games(games[5].id), std::vector<GameRecord>{games[5]});
  EXPECT_TRUE(again.games("none").empty());
  EXPECT_FALSE(again.problem());
  EXPECT_EQ(mode(path(QStringLiteral("new/folder"))), 0700);
  EXPECT_EQ(mode(path(QStringLiteral("new/folder/history.sqlite"))), 0600);
}

TEST_F(Store, AGameSavedAgainIsAnalysedAfresh) {
  const std::vector<GameRecord> games = someGames(2);
  HistoryStore store(path());
  for (const GameRecord& g : games) store.save(g);
  // The id in the middle belongs to no stored game. It is passed over: the call still succeeds,
  // and the analyses before and after it are kept.
  EXPECT_TRUE(store.saveAnalyses(
      {{games[0].id, {1.0, 2.0, 3, {}}}, {"no such game", {1.0, 2.0, 3, {}}}, {games[1].id, {1.0, 2.0, 3, {}}}}));
  store.save(games[1]);
  const std::vector<GameSummary> summaries = test::everySummary(store);
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_TRUE(summaries[0].analysis);
  EXPECT_FALSE(summaries[1].analysis);
  // Clearing must take the analyses too, or games[0], saved again under its old id, would come
  // back with the one it had before.
  EXPECT_TRUE(store.clear());
  store.save(games[0]);
  EXPECT_FALSE(test::everySummary(store)[0].analysis);
}

// An id is handed to the database inside JSON: whatever characters it holds,
// its analysis is kept.
TEST_F(Store, AnIdOfAnyCharactersIsAnalysed) {
  std::vector<GameRecord> games = someGames(3);
  // Quotes, backslashes and control characters are what JSON needs escaped. Put in raw, they would
  // spoil the text or change the id, and the analysis would find no game.
  games[0].id = "say \"hi\"";
  games[1].id = "C:\\games\\";
  games[2].id = "line\nbreak\t\x01";
  HistoryStore store(path());
  for (const GameRecord& g : games) ASSERT_TRUE(store.save(g));
  std::vector<Analysed> found;
  for (const GameRecord& g : games) found.push_back({g.id, {1.0, 2.0, 3, {}}, {{1, 1}}});
  ASSERT_TRUE(store.saveAnalyses(found)) << store.lastProblem().toStdString();
  for (const GameSummary& s : test::everySummary(store)) EXPECT_TRUE(s.analysis) << s.id;
  EXPECT_EQ(store.unanalysedCount(), 0);
}

// Read a part at a time, from after the last game read, the parts make the
// whole; games started at the same second are told apart by the order they
// were stored.
TEST_F(Store, GamesReadInPartsAfterAGameMakeTheWhole) {
  std::vector<GameRecord> games = someGames(30);
  // Games 0 and 1, 4 and 5, and so on up to 28 and 29 now share a start, so the start alone no
  // longer settles the order.
  for (std::size_t n = 0; n + 1 < games.size(); n += 4) games[n + 1].started = games[n].started;
  // A stable sort keeps the games of such a pair in their present order, which is also the order
  // merge stores them in; std::sort might swap them.
  std::stable_sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.started < b.started; });
  HistoryStore store(path());
  ASSERT_EQ(store.merge(games), 30);
  const std::vector<GameSummary> all = test::everySummary(store);
  ASSERT_EQ(all.size(), games.size());
  for (std::size_t n = 0; n < all.size(); ++n) EXPECT_EQ(all[n].id, games[n].id);

  std::vector<GameRecord> finished;
  // Only finished games wait for an analysis; the short ones are neither counted nor handed out.
  std::copy_if(games.begin(), games.end(), std::back_inserter(finished), [](const auto& g) { return g.finished; });
  EXPECT_EQ(store.unanalysedCount(), static_cast<int>(finished.size()));
  // Parts of one game put a break inside every pair of equal starts, where going on by the start
  // alone would skip or repeat a game. A part of 100 is larger than the whole.
  for (const std::size_t part : {1u, 4u, 7u, 100u}) {
    std::vector<GameRecord> read;
    // The id of the last game read is the place to go on from, and an empty part ends the loop.
    for (std::vector<GameRecord> some = store.unanalysed(part); !some.empty();
         some = store.unanalysed(part, some.back().id)) {
      EXPECT_LE(some.size(), part);
      read.insert(read.end(), some.begin(), some.end());
    }
    EXPECT_EQ(read, finished) << part;
  }
  ASSERT_TRUE(store.saveAnalyses({{finished[2].id, {1.5, 0.5, 20, {1, 0, 0}}}}));
  EXPECT_EQ(store.unanalysedCount(), static_cast<int>(finished.size()) - 1);
  // finished[2] has its analysis now, so the first game still waiting after finished[1] is
  // finished[3].
  EXPECT_EQ(store.unanalysed(2, finished[1].id).front(), finished[3]);
}

TEST_F(Store, MergeAddsOnlyGamesNotKept) {
  const std::vector<GameRecord> games = someGames(6);
  HistoryStore store(path());
  ASSERT_TRUE(store.save(games[0]));
  // The copy is stored as it is and altered only afterwards, so the incoming games hold a kept id
  // with another total.
  GameRecord changed = games[1];
  ASSERT_TRUE(store.save(changed));
  changed.total += 1;  // an import never rewrites a stored game
  std::vector<GameRecord> incoming = games;
  incoming[1] = changed;
  // Of the six incoming games two have ids already kept, which leaves four to add. The second
  // merge finds all six and adds none.
  EXPECT_EQ(store.merge(incoming), 4);
  EXPECT_EQ(store.merge(incoming), 0);
  EXPECT_EQ(store.games(), games);
}

TEST_F(Store, TheSettingStaysAndClearingDeletesEveryGame) {
  {
    HistoryStore store(path());
    EXPECT_TRUE(store.keepRecord());
    EXPECT_TRUE(store.setKeepRecord(false));
    for (const GameRecord& g : someGames(3)) store.save(g);
    EXPECT_TRUE(store.clear());
    EXPECT_TRUE(store.games().empty());
  }
  // The setting was turned off before the clearing, so reading it as off here shows both that it
  // was written to the file and that clear leaves it alone.
  HistoryStore again(path());
  EXPECT_FALSE(again.keepRecord());
  EXPECT_TRUE(again.games().empty());
}

// The tables of the first version, made statement by statement as it made them.
const std::vector<const char*> kFirstVersion = {
    "CREATE TABLE games(id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE, started TEXT NOT NULL, ended TEXT,"
    " finished INTEGER NOT NULL, bonus_above INTEGER NOT NULL, bonus_points INTEGER NOT NULL,"
    " five_equal_full_house INTEGER NOT NULL, total INTEGER NOT NULL, bonus INTEGER NOT NULL, place INTEGER)",
    "CREATE TABLE turns(game INTEGER NOT NULL REFERENCES games(id), turn INTEGER NOT NULL, rolls TEXT NOT NULL,"
    " holds TEXT NOT NULL, entry INTEGER, scratch INTEGER NOT NULL, points INTEGER NOT NULL,"
    " PRIMARY KEY(game, turn)) WITHOUT ROWID",
    "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID"};
// What the second version added.
const char* const kSecondVersion =
    "CREATE TABLE analyses(game INTEGER PRIMARY KEY REFERENCES games(id), lost REAL NOT NULL, luck REAL NOT NULL,"
    " choices INTEGER NOT NULL, inaccuracies INTEGER NOT NULL, mistakes INTEGER NOT NULL, blunders INTEGER NOT NULL)";

// Writes a database of an older version at `file`.
void writeOld(const QString& file, const std::vector<const char*>& statements) {
  {
    // A connection name of its own keeps this apart from the connections the store opens later in
    // the same process.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    db.setDatabaseName(file);
    // ASSERT_TRUE returns from the function it stands in, which therefore has to return void; it
    // does not end the calling test.
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    for (const char* statement : statements) ASSERT_TRUE(q.exec(QString::fromLatin1(statement))) << statement;
    db.close();
  }
  // Qt wants no QSqlDatabase or QSqlQuery of a connection alive when it is removed. The inner
  // block ends first for that reason.
  QSqlDatabase::removeDatabase(QStringLiteral("old"));
}

TEST_F(Store, OpensAFileOfTheFirstVersion) {
  std::vector<const char*> statements = kFirstVersion;
  // The rows go in after the tables they need, and user_version comes last: it is the number that
  // tells the store which version the file has.
  statements.insert(
      statements.end(),
      {"INSERT INTO games VALUES(7, 'old', '2026-01-01T10:00:00Z', NULL, 0, 52, 35, 1, 12, 0, NULL)",
       "INSERT INTO turns VALUES(7, 1, '25516,35546', '23', 4, 0, 10)",
       "INSERT INTO turns VALUES(7, 2, '11111', '', 0, 0, 5)", "INSERT INTO turns VALUES(7, 3, '', '', 11, 1, 0)",
       "INSERT INTO settings VALUES('keep_record', '0')", "PRAGMA user_version = 1"});
  writeOld(path(), statements);

  HistoryStore store(path());
  ASSERT_TRUE(store.usable());
  const std::vector<GameRecord> games = store.games();
  ASSERT_EQ(games.size(), 1u);
  const GameRecord& g = games[0];
  EXPECT_EQ(g.id, "old");
  ASSERT_EQ(g.turns.size(), 3u);
  // Each group between commas is one roll with a digit for each die: '25516' is 2, 5, 5, 1, 6.
  EXPECT_EQ(g.turns[0].rolls, (std::vector<rules::Dice>{{2, 5, 5, 1, 6}, {3, 5, 5, 4, 6}}));
  // Held dice are stored as positions counted from 1, so '23' means the second and third die, here
  // the two fives. With two rolls there is one set of holds between them.
  EXPECT_EQ(g.turns[0].holds, (std::vector<Held>{{false, true, true, false, false}}));
  // Rows are stored by number from 0: entry 4 is kFives, and entry 0 in the next turn is kAces. A
  // 0 must therefore not be taken for a turn without an entry.
  EXPECT_EQ(g.turns[0].entry, kFives);
  EXPECT_EQ(g.turns[1].entry, kAces);
  EXPECT_TRUE(g.turns[2].scratch);
  EXPECT_FALSE(store.keepRecord());
  // Brought up to the present version: it keeps analyses.
  EXPECT_TRUE(store.saveAnalyses({{"old", {12.5, -3.25, 3, {1, 0, 1}}}}));
  const std::vector<GameSummary> summaries = test::everySummary(store);
  ASSERT_TRUE(summaries[0].analysis);
  // 12.5 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(summaries[0].analysis->lost, 12.5);
  EXPECT_EQ(summaries[0].analysis->graded, (std::array<int, 3>{1, 0, 1}));
}

// A file of the second version keeps its games and settings; its analyses,
// made before mistakes were kept for practice, are made again.
TEST_F(Store, OpensAFileOfTheSecondVersion) {
  std::vector<const char*> statements = kFirstVersion;
  // The file holds one finished game with an analysis, so the upgrade has something to drop as
  // well as something to keep.
  statements.insert(
      statements.end(),
      {kSecondVersion, "INSERT INTO games VALUES(3, 'kept', '2026-02-01T10:00:00Z', NULL, 1, 52, 35, 1, 180, 35, 2)",
       "INSERT INTO turns VALUES(3, 1, '66666', '', 11, 0, 50)",
       "INSERT INTO analyses VALUES(3, 20.5, 4.0, 30, 2, 1, 1)", "INSERT INTO settings VALUES('keep_record', '0')",
       "PRAGMA user_version = 2"});
  writeOld(path(), statements);

  {
    HistoryStore store(path());
    ASSERT_TRUE(store.usable()) << store.problem()->toStdString();
    const std::vector<GameSummary> summaries = test::everySummary(store);
    ASSERT_EQ(summaries.size(), 1u);
    // The only turn was entered in row 11 for 50 points, and the summary shows it under kKorvex.
    EXPECT_EQ(summaries[0].points[kKorvex], 50);
    EXPECT_FALSE(summaries[0].analysis);
    EXPECT_FALSE(store.keepRecord());
    EXPECT_TRUE(store.practice().empty());
    // The new analysis brings two mistakes, which the old table had no place for. After reopening,
    // both are offered for practice with blank progress.
    EXPECT_TRUE(store.saveAnalyses({{"kept", {20.5, 4.0, 30, {2, 1, 1}}, {{4, 2}, {9, 1}}}}));
  }
  HistoryStore again(path());
  EXPECT_TRUE(test::everySummary(again)[0].analysis);
  EXPECT_EQ(again.practice(), (std::vector<PracticeItem>{{"kept", {4, 2}, {}}, {"kept", {9, 1}, {}}}));
}

// The answers given in practice stay through closing and reopening, through
// a second analysis and a game saved again; a learnt mistake leaves the
// list, and deleting the history deletes the practice too.
TEST_F(Store, PracticeProgressStaysAcrossOpenings) {
  const std::vector<GameRecord> games = someGames(2);
  // One mistake is answered but not learnt, the other is learnt. The third one saved below, {1, 3}
  // of games[1], is never answered.
  const PracticeItem answered{games[1].id, {2, 1}, {1, 5, false}};
  const PracticeItem learnt{games[0].id, {13, 2}, {3, 12, true}};
  {
    HistoryStore store(path());
    for (const GameRecord& g : games) store.save(g);
    EXPECT_EQ(store.practiceAnswers(), 0);
    ASSERT_TRUE(store.saveAnalyses({{games[1].id, {}, {{2, 1}, {1, 3}}}, {games[0].id, {}, {{13, 2}}}}));
    EXPECT_TRUE(store.savePracticeAnswer(answered, 1));
    EXPECT_TRUE(store.savePracticeAnswer(learnt, 2));
  }
  HistoryStore store(path());
  // The unanswered mistake has blank progress and the answered one keeps its own. The mistake of
  // games[0] is missing because it is learnt.
  const std::vector<PracticeItem> expected = {{games[1].id, {1, 3}, {}}, answered};
  EXPECT_EQ(store.practice(), expected);
  EXPECT_EQ(store.practiceAnswers(), 2);
  // The same mistakes are found a second time. This must neither reset the progress of the
  // answered one nor bring the learnt one back.
  ASSERT_TRUE(store.saveAnalyses({{games[1].id, {}, {{2, 1}, {1, 3}}}, {games[0].id, {}, {{13, 2}}}}));
  // Saving a game again drops its analysis, but not its practice: the list stays the same without
  // a new analysis.
  ASSERT_TRUE(store.save(games[1]));
  EXPECT_EQ(store.practice(), expected);
  EXPECT_TRUE(store.clear());
  // The same ids are stored again, so progress or mistakes left behind by clear would show up in
  // the list.
  for (const GameRecord& g : games) store.save(g);
  EXPECT_TRUE(store.practice().empty());
}

// One game goes with all that was kept of it: a game stored after it, which
// may take its place in the file, inherits none of it.
TEST_F(Store, DeletingAGameLeavesTheOthersAsTheyWere) {
  std::vector<GameRecord> games = someGames(3);
  // The game to be deleted has an opponent, an analysis and a mistake, so each kind of data that
  // hangs on a game has to go with it.
  games[2].opponents = {{"Ada", "good", 201}};
  HistoryStore store(path());
  for (const GameRecord& g : games) ASSERT_TRUE(store.save(g));
  std::vector<Analysed> found;
  for (const GameRecord& g : games) found.push_back({g.id, {1.0, 2.0, 3, {}}, {{4, 1}}});
  ASSERT_TRUE(store.saveAnalyses(found));

  EXPECT_TRUE(store.deleteGame(games[2].id));
  // Deleting an id that is not kept counts as success and changes nothing.
  EXPECT_TRUE(store.deleteGame("not kept"));
  EXPECT_EQ(store.games(), std::vector<GameRecord>(games.begin(), games.begin() + 2));
  EXPECT_EQ(store.practice(), (std::vector<PracticeItem>{{games[0].id, {4, 1}, {}}, {games[1].id, {4, 1}, {}}}));
  for (const GameSummary& s : test::everySummary(store)) EXPECT_TRUE(s.analysis) << s.id;

  // Seed 2 gives an id that differs from those of the first three games. The later start makes
  // this game the last summary, which is the one looked at below.
  GameRecord next = someGames(3, 2).back();
  next.started = "2026-12-31T00:00:00Z";
  ASSERT_TRUE(store.save(next));
  // games[2] was the last one stored, and SQLite normally numbers a new row one above the largest
  // in use, so the new game can get the freed number. Equality shows that it did not inherit the
  // opponent.
  EXPECT_EQ(store.games(next.id), std::vector<GameRecord>{next});
  EXPECT_FALSE(test::everySummary(store).back().analysis);
  EXPECT_EQ(store.practice().size(), 2u);
}

// A deleted game leaves no trace in the file, even in its free pages.
TEST_F(Store, ADeletedGameLeavesNoTraceInTheFile) {
  std::vector<GameRecord> games = someGames(3);
  games[1].opponents = {{"Quentin-the-forgotten", "good", 201}};
  {
    HistoryStore store(path());
    for (const GameRecord& g : games) ASSERT_TRUE(store.save(g));
  }
  // Searches the raw bytes of the file rather than asking the database, which would not show what
  // lies in free pages.
  const auto holdsTheName = [this] {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("Quentin-the-forgotten");
  };
  // Shows that the name can be found in this way before the deletion; without it, finding nothing
  // afterwards would prove little.
  ASSERT_TRUE(holdsTheName());
  {
    // The store is closed at the end of this block, before the file is read as bytes.
    HistoryStore store(path());
    ASSERT_TRUE(store.deleteGame(games[1].id));
  }
  EXPECT_FALSE(holdsTheName());
  EXPECT_EQ(HistoryStore(path()).games().size(), 2u);
}

TEST_F(Store, ANewerVersionIsLeftAlone) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v9"));
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    // The version number is all that is written: the refusal must come from it alone, since the
    // file is otherwise a sound, empty database.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 9"));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("v9"));
  HistoryStore store(path());
  EXPECT_FALSE(store.usable());
  EXPECT_NE(store.problem()->indexOf(QLatin1String("newer version")), -1);
  EXPECT_FALSE(store.save(someGames(1)[0]));
  // Unlike a file that is no database, this one stays under its own name.
  EXPECT_TRUE(store.setAside().isEmpty());
}

TEST_F(Store, AFileThatIsNoDatabaseIsSetAsideAndANewOneBegun) {
  // The first content is plain text. The second begins with the 16 bytes that open every SQLite
  // file and goes on with filler, so a look at the header alone would take it for a database. The
  // zero byte is added separately because it would end a string literal.
  for (const QByteArray& content : {QByteArray("these are my notes, not a database\n"),
                                    QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(4000, '\x5a')}) {
    // Takes away the new database of the round before; the file set aside is removed at the end of
    // each round.
    QFile::remove(path());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    HistoryStore store(path());
    ASSERT_TRUE(store.usable()) << store.problem()->toStdString();
    ASSERT_FALSE(store.setAside().isEmpty());
    QFile kept(store.setAside());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), content);
    EXPECT_TRUE(store.save(someGames(1)[0]));
    QFile::remove(store.setAside());
  }
}

// A folder or file the player made read-only is read but never written, by
// the superuser too, and nothing is made in such a folder.
TEST_F(Store, WhatThePlayerMadeReadOnlyIsLeftAlone) {
  const std::vector<GameRecord> games = someGames(2);
  for (const char* locked : {"folder", "file"}) {
    SCOPED_TRACE(locked);
    const QString folder = path(QString::fromLatin1(locked));
    const QString file = folder + QStringLiteral("/history.sqlite");
    {
      // The folder and a history with one game must exist before the lock, or there would be
      // nothing to read under it.
      HistoryStore store(file);
      ASSERT_TRUE(store.save(games[0]));
    }
    const QString target = std::string_view(locked) == "folder" ? folder : file;
    // 0555 takes the right to write from everyone, the owner included, but leaves reading and
    // entering the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0555), 0);
    {
      HistoryStore store(file);
      EXPECT_EQ(store.games(), std::vector<GameRecord>{games[0]});
      ASSERT_TRUE(store.problem());
      EXPECT_NE(store.problem()->indexOf(QLatin1String("read-only")), -1) << store.problem()->toStdString();
      EXPECT_FALSE(store.save(games[1]));
    }
    ::chmod(QFile::encodeName(target).constData(), 0755);
    // Writing is allowed again by now, which also lets the temporary folder be deleted. The
    // refused game must not have reached the file.
    EXPECT_EQ(HistoryStore(file).games(), std::vector<GameRecord>{games[0]});
  }
  const QString empty = path(QStringLiteral("empty"));
  QDir().mkpath(empty);
  ::chmod(QFile::encodeName(empty).constData(), 0555);
  // With no history there and no way to make one, the store has nothing to read, so it is not even
  // usable.
  EXPECT_FALSE(HistoryStore(empty + QStringLiteral("/history.sqlite")).usable());
  EXPECT_TRUE(QDir(empty).isEmpty());
  ::chmod(QFile::encodeName(empty).constData(), 0755);
}

TEST_F(Store, AWriteLockedBeyondTheWaitFailsAndTheNextOneGoesThrough) {
  HistoryStore store(path(), 100);
  ASSERT_TRUE(store.usable());
  const std::vector<GameRecord> games = someGames(2);
  {
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(path());
    ASSERT_TRUE(other.open());
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. It is held
    // throughout the save below, so waiting cannot help.
    ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
    EXPECT_FALSE(store.save(games[0]));
    EXPECT_NE(store.problem()->indexOf(QLatin1String("locked")), -1) << store.problem()->toStdString();
    // Closing the connection ends its open transaction and so frees the lock.
    other.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("other"));
  EXPECT_TRUE(store.save(games[1]));
  // The save that failed is not made up for later: only the second game is in the file.
  EXPECT_EQ(store.games(), std::vector<GameRecord>{games[1]});
}

// Events of one game as the window tells them: a roll and an entry a turn.
void playGame(Recorder& recorder, int turns, int firstFace) {
  recorder.follow({.kind = GameEvent::Kind::kNewGame});
  for (int turn = 1; turn <= turns; ++turn) {
    GameEvent roll{.kind = GameEvent::Kind::kRoll, .turn = turn};
    roll.view.rolls = 1;
    roll.view.dice = {firstFace, 2, 3, 4, 6};
    recorder.follow(roll);
    // Turn 1 fills row 0, turn 2 row 1 and so on, so `turns` must not exceed kRows.
    GameEvent entry{.kind = GameEvent::Kind::kEntry, .turn = turn, .row = static_cast<Row>(turn - 1)};
    recorder.follow(entry);
  }
  // Only a game with every row filled is told as over. A shorter one is just left and stays
  // unfinished.
  if (turns == kRows) recorder.follow({.kind = GameEvent::Kind::kGameOver, .turn = kRows});
  recorder.follow({.kind = GameEvent::Kind::kLeft});
}

TEST_F(Store, TwoCopiesOfTheGameBothKeepEveryGame) {
  Recorder one(path());
  Recorder two(path());
  for (int n = 0; n < 5; ++n) {
    // The first recorder plays full games, the second games of 1 to 5 turns. This gives ten games
    // of which five are finished, and the first die, 1 or 6, tells whose each one is.
    playGame(one, kRows, 1);
    playGame(two, n + 1, 6);
  }
  // Both recorders are flushed before their problems and the file are looked at, so that no game
  // is still on its way.
  one.flush();
  two.flush();
  EXPECT_FALSE(one.problem());
  EXPECT_FALSE(two.problem());
  HistoryStore store(path());
  const std::vector<GameRecord> games = store.games();
  ASSERT_EQ(games.size(), 10u);
  EXPECT_EQ(std::count_if(games.begin(), games.end(), [](const GameRecord& g) { return g.finished; }), 5);
  for (const GameRecord& g : games) {
    EXPECT_EQ(g.turns.front().rolls.front()[0], g.finished ? 1 : 6);
    EXPECT_TRUE(g.ended);
  }
}

TEST_F(Store, AHistoryThatCannotBeKeptIsToldOnceAndTheGameGoesOn) {
  // An ordinary file stands where the history's folder would have to be, so the folder cannot be
  // made, whatever rights the user has.
  QFile blocker(path(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Recorder recorder(path(QStringLiteral("file/history.sqlite")));
  int told = 0;
  QObject::connect(&recorder, &Recorder::failed, [&told] { ++told; });
  playGame(recorder, kRows, 2);
  // A second game meets the same failure; the count must stay at 1.
  playGame(recorder, 3, 2);
  recorder.flush();
  EXPECT_EQ(told, 1);
  ASSERT_TRUE(recorder.problem());
  EXPECT_NE(recorder.problem()->indexOf(QLatin1String("file")), -1);
}

TEST_F(Store, KeepingNoRecordStoresNothingMore) {
  {
    Recorder recorder(path());
    playGame(recorder, 2, 3);
    recorder.setKeepRecord(false);
    playGame(recorder, 2, 3);
    recorder.flush();
  }
  // Of three games only the first is kept: the second comes after the setting was turned off, and
  // the third is played with a new recorder that has to read the setting from the file.
  Recorder again(path());
  again.flush();
  EXPECT_FALSE(again.keepRecord());
  playGame(again, 2, 3);
  again.flush();
  EXPECT_EQ(HistoryStore(path()).games().size(), 1u);
}

// The game `whole` as it stood after `entries` entries and the first roll
// of the turn after them.
GameRecord begun(const GameRecord& whole, int entries) {
  GameRecord game = whole;
  // One turn more than the entries, so `whole` must have more than `entries` turns: begun(whole,
  // 5) keeps six, five of them entered.
  game.turns.resize(static_cast<std::size_t>(entries) + 1);
  Turn& now = game.turns.back();
  // Only the first roll is left; the holds, entry and points go back to their defaults. The new
  // turn is built in full before it replaces the one it is read from.
  now = {.rolls = {now.rolls.front()}};
  // The totals are worked out again from the entries left, since those of the whole game would not
  // fit the shorter one. The last turn has no entry and adds nothing.
  rules::Card card{};
  for (const Turn& t : game.turns) {
    if (t.entry) card[*t.entry] = t.points;
  }
  game.total = rules::grandTotal(card);
  game.bonus = rules::bonus(rules::upperSum(card));
  game.finished = false;
  game.ended.reset();
  game.place.reset();
  return game;
}

// An import carries on a game kept unfinished, takes an earlier state of a
// kept game as kept, and names a game that only shares a kept one's id.
TEST_F(Store, AnImportCarriesOnAnUnfinishedGameAndNamesAClashOfIds) {
  std::mt19937 random(3);
  const GameRecord whole = test::randomGame(random, kRows, "same", "2026-12-17T04:15:02Z");
  // Same id and same start as `whole`, but drawn later from the same generator, so its turns
  // differ.
  const GameRecord other = test::randomGame(random, kRows, "same", "2026-12-17T04:15:02Z");
  const GameRecord fresh = test::randomGame(random, kRows, "fresh", "2026-12-18T04:15:02Z");
  const struct {
    const char* what;
    GameRecord kept;
    GameRecord imported;
    bool carriedOn;
  } cases[] = {
      {"the game finished", begun(whole, 5), whole, true},
      {"the game played on", begun(whole, 5), begun(whole, 9), true},
      {"within a turn", begun(whole, 5),
       [&] {
         // Both states stand in the sixth turn, turns[5]: the kept one has its first roll only,
         // the later one all its rolls and holds but no entry yet.
         GameRecord later = begun(whole, 5);
         later.turns.back() = whole.turns[5];
         later.turns.back().entry.reset();
         later.turns.back().points = 0;
         return later;
       }(),
       true},
      {"an earlier state", whole, begun(whole, 5), false},
      {"the same", begun(whole, 5), begun(whole, 5), false},
      {"another game", begun(whole, 5), other, false},
      {"a finished one changed", whole, other, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(path());
    HistoryStore store(path());
    ASSERT_TRUE(store.save(c.kept));
    std::vector<std::size_t> clashes;
    const std::vector<GameRecord> incoming = {fresh, c.imported};
    auto next = incoming.begin();
    // This form of merge draws games from the first function until it returns nothing, and reports
    // each clash to the second by its position counted from 0.
    const std::optional<int> added = store.merge(
        [&]() -> std::optional<GameRecord> {
          if (next == incoming.end()) return std::nullopt;
          return *next++;
        },
        [&](std::size_t nth) { clashes.push_back(nth); });
    // It is a clash when the import neither carries the kept game on, equals it, nor is an earlier
    // state of it. That is so in the last two cases only.
    const bool clash = !c.carriedOn && c.kept != c.imported && !playedOn(c.imported, c.kept);
    // `fresh` is new in every case and counts as one; a game carried on counts as added too.
    EXPECT_EQ(added, c.carriedOn ? 2 : 1);
    EXPECT_EQ(clashes, clash ? std::vector<std::size_t>{1} : std::vector<std::size_t>{});
    EXPECT_EQ(store.games(std::string("same")), std::vector<GameRecord>{c.carriedOn ? c.imported : c.kept});
  }

  // On the command line a clash is told by its line.
  {
    HistoryStore store(path(QStringLiteral("b.sqlite")));
    store.save(begun(whole, 5));
  }
  QFile file(path(QStringLiteral("other.jsonl")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // `whole` finishes the game kept after five entries and `fresh` is new, hence two added and none
  // already kept.
  ASSERT_TRUE(writeJsonLines(file, {whole, fresh}));
  file.close();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHistoryCommand(QStringLiteral("--import-history"), file.fileName(), path(QStringLiteral("b.sqlite"))),
            0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "kor-vex: games added: 2, already kept: 0\n");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(writeJsonLines(file, {fresh, other}));
  file.close();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHistoryCommand(QStringLiteral("--import-history"), file.fileName(), path(QStringLiteral("b.sqlite"))),
            2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "kor-vex: line 2: a game with this id is kept with other turns; both are left as they are\n"
            "kor-vex: games added: 0, already kept: 1\n");
  EXPECT_EQ(HistoryStore(path(QStringLiteral("b.sqlite"))).games(std::string("same")), std::vector<GameRecord>{whole});
}

TEST_F(Store, ExportThenImportIntoAnEmptyHistoryGivesTheSameGames) {
  const std::vector<GameRecord> games = someGames(9);
  {
    HistoryStore store(path());
    for (const GameRecord& g : games) store.save(g);
  }
  const QString exported = path(QStringLiteral("games.jsonl"));
  EXPECT_EQ(runHistoryCommand(QStringLiteral("--export-history"), exported, path()), 0);
  EXPECT_EQ(runHistoryCommand(QStringLiteral("--import-history"), exported, path(QStringLiteral("b.sqlite"))), 0);
  EXPECT_EQ(HistoryStore(path(QStringLiteral("b.sqlite"))).games(), games);

  // A bad line: told by number, exit 2, the other lines imported once.
  QFile file(exported);
  ASSERT_TRUE(file.open(QIODevice::Append));
  // Appended after nine good lines, with a version number the import does not take.
  file.write("{\"format\": \"kor-vex-game\", \"version\": 5}\n");
  file.close();
  EXPECT_EQ(runHistoryCommand(QStringLiteral("--import-history"), exported, path(QStringLiteral("c.sqlite"))), 2);
  EXPECT_EQ(HistoryStore(path(QStringLiteral("c.sqlite"))).games(), games);
  // The second import meets the same bad line and exits with 2 again, but finds the nine games
  // kept and doubles none.
  EXPECT_EQ(runHistoryCommand(QStringLiteral("--import-history"), exported, path(QStringLiteral("c.sqlite"))), 2);
  EXPECT_EQ(HistoryStore(path(QStringLiteral("c.sqlite"))).games(), games);
  // The history itself is neither read nor replaced as an exchange file.
  for (const char* option : {"--export-history", "--import-history"}) {
    SCOPED_TRACE(option);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHistoryCommand(QString::fromLatin1(option), path(), path()), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("it is the history itself"), std::string::npos);
    EXPECT_EQ(HistoryStore(path()).games(), games);
  }
  EXPECT_EQ(runHistoryCommand(QStringLiteral("--import-history"), path(QStringLiteral("missing")), path()), 1);
  // /dev/full can be opened, but every write to it fails as on a full disk, so this tests an error
  // while writing rather than while opening.
  EXPECT_EQ(runHistoryCommand(QStringLiteral("--export-history"), QStringLiteral("/dev/full"), path()), 1);
}

TEST_F(Store, TheListExportsAsCsv) {
  std::vector<GameRecord> games = someGames(2);
  // Only the first game gets a place, so its line ends in 4 and the other ends with the comma
  // before an empty field.
  games[0].place = 4;
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  ASSERT_TRUE(writeCsv(out, games));
  const QList<QByteArray> lines = out.data().split('\n');
  ASSERT_EQ(lines.size(), 4);  // a header, two games, and the last line's end
  EXPECT_EQ(lines[0], "id,started,ended,finished,total,bonus,place");
  EXPECT_EQ(lines[1],
            QByteArray::fromStdString(games[0].id + "," + games[0].started + "," + games[0].ended.value_or("") + "," +
                                      (games[0].finished ? "true" : "false") + "," + std::to_string(games[0].total) +
                                      "," + std::to_string(games[0].bonus) + ",4"));
  EXPECT_TRUE(lines[2].endsWith(','));
}

}  // namespace
}  // namespace korvex::history
