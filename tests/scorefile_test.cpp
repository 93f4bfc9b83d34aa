// The score file "hscore.scr": its record layout, the roll offset that the
// start of a window burns and every unload stores, and the high-score list
// that the end of a game reads and writes.
#include <sys/stat.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/recordbytes.h"
#include "fixture.h"
#include "history/historystore.h"
#include "ui/platform/quitsignals.h"
#include "ui/runtime/randomsource.h"
#include "ui/runtime/records.h"

namespace korvex::test {
namespace {

constexpr char kFileName[] = "hscore.scr";
const QString kPrompt = QStringLiteral("Congratulations!  What is your name?");
const QString kPromptTitle = QStringLiteral("You made the high score list!");
const char kLinkRefused[] = "it is a link, which the game never follows; it is left as it is";

// ---- Byte fixtures -------------------------------------------------------

// Lays records out as the score file does: record n from byte (n-1)*100,
// zero bytes in any gap. The file ends where the last record's bytes end.
std::string scoreFile(const std::vector<std::pair<int, std::string>>& records) {
  std::string file;
  for (const auto& [n, bytes] : records) {
    const std::size_t start = static_cast<std::size_t>(n - 1) * 100;
    if (file.size() < start + bytes.size()) file.resize(start + bytes.size(), '\0');
    file.replace(start, bytes.size(), bytes);
  }
  return file;
}

// The 100 bytes of record n (fewer at the end of the file).
std::string recordOf(const std::string& file, int n) {
  const std::size_t start = static_cast<std::size_t>(n - 1) * 100;
  return start >= file.size() ? std::string() : file.substr(start, 100);
}

std::string startOfRecord(const std::string& file, int n, std::size_t length) {
  return recordOf(file, n).substr(0, length);
}

// Records 21 .. 29 filled with bytes no reader understands.
std::vector<std::pair<int, std::string>> junkRecords() {
  std::vector<std::pair<int, std::string>> junk;
  for (int n = 21; n <= 29; ++n) junk.emplace_back(n, std::string(100, static_cast<char>(0xA0 + n)));
  return junk;
}

// One place of the list: its score and name records and how they read.
struct Place {
  std::string score;
  std::string name;
  QString shownScore;
  QString shownName;
};

Place place(int score, const std::string& name) {
  return {intRec(static_cast<std::int16_t>(score)), textRec(name), QString::number(score), QString::fromUtf8(name)};
}

std::vector<std::pair<int, std::string>> listRecords(const std::vector<Place>& places) {
  std::vector<std::pair<int, std::string>> records;
  for (std::size_t p = 0; p < places.size(); ++p) {
    records.emplace_back(static_cast<int>(p) + 1, places[p].score);
    records.emplace_back(static_cast<int>(p) + 11, places[p].name);
  }
  return records;
}

// The five dice of a fresh program's first roll when `burnt` draws precede it.
std::vector<int> diceAfterBurning(int burnt) {
  RandomSource source;
  for (int i = 0; i < burnt; ++i) source.nextWhole(6);
  std::vector<int> dice;
  for (int i = 0; i < 5; ++i) dice.push_back(source.nextWhole(6));
  return dice;
}

std::set<QString> filesIn(const QString& dir) {
  const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  return {entries.begin(), entries.end()};
}

int openDescriptors() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

// ---- The game window ------------------------------------------------------

class ScoreFileTest : public GameTest {
 protected:
  static std::string readScoreFile() {
    std::ifstream in(kFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeScoreFile(const std::string& bytes) {
    std::ofstream out(kFileName, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // A new program run that finds `bytes` in the score file.
  void startWith(const std::string& bytes) {
    writeScoreFile(bytes);
    restartProgram();
    services_.typedNames.clear();
    services_.prompts.clear();
    services_.boxes.clear();
  }

  std::vector<int> firstRoll() {
    roll();
    return {state().roll1, state().roll2, state().roll3, state().roll4, state().roll5};
  }

  // Fills the card: Chance takes `total` (0, or 5 .. 30), the rest are
  // scratched, so the game ends with that total.
  void endGameWithTotal(int total) {
    if (total > 0) {
      std::vector<int> dice(5, 1);
      for (int extra = total - 5, i = 0; extra > 0; extra -= 5, ++i)
        dice[static_cast<std::size_t>(i)] += std::min(extra, 5);
      setRolledDice(dice);
      click(label("lblChance"));
    }
    for (const char* category : {"Aces", "Dueces", "Threes", "Fours", "Fives", "Sixes", "3 of a Kind", "4 of a Kind",
                                 "Full House", "Small Straight", "Large Straight", "Kor-Vex"}) {
      scratch(QString::fromLatin1(category));
    }
    if (total == 0) scratch(QStringLiteral("Chance"));
    ASSERT_EQ(label("lblTotalv")->text(), QString::number(total));
  }

  QStringList shown(const std::string& prefix) {
    QStringList texts;
    for (int p = 1; p <= 10; ++p) texts << label((prefix + std::to_string(p % 10)).c_str())->text();
    return texts;
  }
  QStringList shownNames() { return shown("nme"); }
  QStringList shownScores() { return shown("scr"); }

  void expectShown(const std::vector<Place>& places) {
    QStringList names;
    QStringList scores;
    for (const Place& p : places) {
      names << p.shownName;
      scores << p.shownScore;
    }
    while (names.size() < 10) {
      names << QString();
      scores << QString();
    }
    EXPECT_EQ(shownNames(), names);
    EXPECT_EQ(shownScores(), scores);
  }

  // The list in the file starts with `places`, place by place, and the
  // places after them are empty.
  void expectStored(const std::vector<Place>& places) {
    const std::string file = readScoreFile();
    for (std::size_t p = 0; p < 10; ++p) {
      SCOPED_TRACE("place " + std::to_string(p + 1));
      const std::string score = p < places.size() ? places[p].score : u16(0);
      const std::string name = p < places.size() ? places[p].name : u16(0);
      EXPECT_EQ(startOfRecord(file, static_cast<int>(p) + 1, score.size()), score);
      EXPECT_EQ(startOfRecord(file, static_cast<int>(p) + 11, name.size()), name);
    }
  }
};

// ---- Roll offset ----------------------------------------------------------

TEST_F(ScoreFileTest, FirstRollFollowsTheBurnInOfTheStoredOffset) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::string file;  // the whole score file
    int burnt;
  };
  const auto offset = [](const std::string& record) { return scoreFile({{30, record}}); };
  const Case cases[] = {
      {"empty file", "", 1},
      {"file ends before record 30", scoreFile({{1, intRec(50)}}), 1},
      {"empty record", offset(u16(0)), 1},
      {"single 137", offset(hex("04 00 00 00 09 43")), 138},
      {"single 1", offset(floatRec(1)), 2},
      {"single 200", offset(floatRec(200)), 201},
      {"integer 1", offset(intRec(1)), 2},
      {"integer 200", offset(intRec(200)), 201},
      {"integer 0", offset(intRec(0)), 1},
      {"integer -1", offset(intRec(-1)), 1},
      {"integer 201", offset(intRec(201)), 1},
      {"integer 32767", offset(intRec(32767)), 1},
      {"integer -32768", offset(intRec(-32768)), 1},
      {"single 0", offset(floatRec(0)), 1},
      {"single -0", offset(floatRec(-0.0F)), 1},
      {"single 0.5", offset(floatRec(0.5F)), 1},
      {"single 137.5", offset(floatRec(137.5F)), 1},
      {"single 200.5", offset(floatRec(200.5F)), 1},
      {"single 201", offset(floatRec(201)), 1},
      {"single -137", offset(floatRec(-137)), 1},
      {"single 3e9", offset(floatRec(3e9F)), 1},
      {"single 1e38", offset(floatRec(1e38F)), 1},
      {"single NaN", offset(floatRec(nan)), 1},
      {"single inf", offset(floatRec(inf)), 1},
      {"single -inf", offset(floatRec(-inf)), 1},
      {"text 137", offset(textRec("137")), 1},
      {"empty text", offset(textRec("")), 1},
      {"unknown type code", offset(u16(3) + u16(137)), 1},
      {"single cut short", offset(hex("04 00 00 00 09")), 1},
      {"integer cut short", offset(hex("02 00 89")), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startWith(c.file);
    EXPECT_EQ(firstRoll(), diceAfterBurning(c.burnt));
  }

  // No file at all reads as an empty record.
  ASSERT_TRUE(QFile::remove(QString::fromLatin1(kFileName)));
  restartProgram();
  EXPECT_EQ(firstRoll(), diceAfterBurning(1));
  EXPECT_TRUE(QFileInfo::exists(QString::fromLatin1(kFileName)));
}

// Exit, closing the window, a signal to end and the end of the desktop
// session store one new offset, as a single, in record 30; nothing else in
// the file changes, and a second close event draws nothing.
TEST_F(ScoreFileTest, UnloadStoresOneNewOffset) {
  struct Case {
    const char* what;
    std::function<void()> unload;
  };
  const auto signalled = [this](int signal) {
    const QuitSignals quitSignals(&window());
    ASSERT_EQ(::raise(signal), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window().isVisible(); }));
  };
  const Case cases[] = {
      {"File > Exit", [this] { chooseMenu("mnuFileItem_3"); }},
      {"close", [this] { window().close(); }},
      {"SIGTERM", [&] { signalled(SIGTERM); }},
      {"SIGHUP", [&] { signalled(SIGHUP); }},
      {"SIGINT", [&] { signalled(SIGINT); }},
      {"session end",
       [] { QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection); }},
  };
  auto records = listRecords({place(30, "Ann"), place(20, "Bo")});
  for (const auto& junk : junkRecords()) records.push_back(junk);
  records.emplace_back(30, hex("04 00 00 00 09 43"));  // 137
  const std::string before = scoreFile(records);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startWith(before);
    RandomSource expected;
    for (int i = 0; i < 138; ++i) expected.nextWhole(6);
    const int stored = expected.nextWhole(200);

    c.unload();
    const std::string after = readScoreFile();
    EXPECT_EQ(after.substr(0, 2900), before.substr(0, 2900));
    EXPECT_EQ(after.substr(2900), floatRec(static_cast<float>(stored)));
    EXPECT_EQ(runtime_->random.state(), expected.state());

    QCloseEvent again;
    QCoreApplication::sendEvent(&window(), &again);
    EXPECT_EQ(readScoreFile(), after);
    EXPECT_EQ(runtime_->random.state(), expected.state());
    EXPECT_TRUE(services_.boxes.empty());
  }
}

// A signal to end while the name is asked: the total goes onto the list as
// a Cancel leaves it, with no name, the game is kept finished and in its
// place, its end told before it is left, and nothing more is asked.
TEST_F(ScoreFileTest, AQuitAtTheNamePromptKeepsTheTotalAndTheFinishedGame) {
  const QString history = QDir::current().absoluteFilePath(QStringLiteral("history.sqlite"));
  keepHistory(history);
  startWith(scoreFile(listRecords({place(20, "Di")})));
  std::vector<GameEvent::Kind> told;
  QObject::connect(&window(), &frmPlay::happened, [&told](const GameEvent& e) { told.push_back(e.kind); });
  services_.typedNames = {QStringLiteral("Never")};
  services_.whileAsking = [this, &history] {
    // What a kill at the prompt leaves: the game already finished.
    recorder_->flush();
    const std::vector<GameRecord> kept = history::HistoryStore(history).games();
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_TRUE(kept[0].finished);
    const QuitSignals quitSignals(&window());
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window().isVisible(); }));
    services_.typedNames.clear();
  };

  endGameWithTotal(25);
  expectStored({place(25, ""), place(20, "Di")});
  EXPECT_TRUE(services_.boxes.empty());
  ASSERT_GE(told.size(), 2U);
  EXPECT_EQ(told[told.size() - 2], GameEvent::Kind::kGameOver);
  EXPECT_EQ(told.back(), GameEvent::Kind::kLeft);
  recorder_->flush();
  const std::vector<GameRecord> games = history::HistoryStore(history).games();
  ASSERT_EQ(games.size(), 1U);
  EXPECT_TRUE(games[0].finished);
  EXPECT_EQ(games[0].place, 1);
}

// An onlooker that starts a new game as it is told the last entry: the
// total still goes onto the list, and every onlooker hears the end of the
// game before it is left and the new one begins.
TEST_F(ScoreFileTest, ANewGameOnTheLastEntryKeepsTheEnd) {
  startWith(scoreFile(listRecords({place(20, "Di")})));
  services_.typedNames = {QStringLiteral("Ed")};
  QObject first;
  QObject::connect(&window(), &frmPlay::happened, &first, [this](const GameEvent& e) {
    if (e.kind == GameEvent::Kind::kEntry && e.turn == kRows) chooseMenu("mnuFileItem_0");
  });
  std::vector<GameEvent::Kind> told;
  QObject::connect(&window(), &frmPlay::happened, [&told](const GameEvent& e) { told.push_back(e.kind); });

  setRolledDice({5, 5, 5, 5, 5});
  click(label("lblChance"));
  for (const char* category : {"Aces", "Dueces", "Threes", "Fours", "Fives", "Sixes", "3 of a Kind", "4 of a Kind",
                               "Full House", "Small Straight", "Large Straight", "Kor-Vex"}) {
    scratch(QString::fromLatin1(category));
  }
  expectStored({place(25, "Ed"), place(20, "Di")});
  EXPECT_EQ(window().game().rolls(), 0);
  EXPECT_FALSE(window().game().over()) << "the new game began";
  using Kind = GameEvent::Kind;
  ASSERT_GE(told.size(), 4U);
  EXPECT_EQ(std::vector<Kind>(told.end() - 4, told.end()),
            (std::vector<Kind>{Kind::kEntry, Kind::kGameOver, Kind::kLeft, Kind::kNewGame}));
}

// Every New Game stores a new offset and starts a window that burns it; the
// random source runs on across New Games.
TEST_F(ScoreFileTest, NewGameStoresAnOffsetAndBurnsIt) {
  const std::string list = scoreFile(listRecords({place(25, "Cy")}));
  startWith(list);
  RandomSource expected;
  expected.nextWhole(6);
  const int first = expected.nextWhole(200);

  chooseMenu("mnuFileItem_0");
  std::string file = readScoreFile();
  EXPECT_EQ(file.substr(0, list.size()), list);
  EXPECT_EQ(recordOf(file, 30), floatRec(static_cast<float>(first)));

  for (int i = 0; i < first + 1; ++i) expected.nextWhole(6);
  std::vector<int> dice;
  for (int i = 0; i < 5; ++i) dice.push_back(expected.nextWhole(6));
  EXPECT_EQ(firstRoll(), dice);

  const int second = expected.nextWhole(200);
  chooseMenu("mnuFileItem_0");
  file = readScoreFile();
  EXPECT_EQ(file.substr(0, list.size()), list);
  EXPECT_EQ(recordOf(file, 30), floatRec(static_cast<float>(second)));
}

TEST_F(ScoreFileTest, ThousandNewGamesHoldNoMoreFilesThanOne) {
  const int descriptors = openDescriptors();
  for (int i = 0; i < 1000; ++i) chooseMenu("mnuFileItem_0");
  EXPECT_EQ(runtime_->files.openCount(), 1U);
  EXPECT_EQ(openDescriptors(), descriptors);
  EXPECT_EQ(filesIn(QDir::currentPath()), std::set<QString>{QString::fromLatin1(kFileName)});
}

// ---- Crash safety and unwritable files ----------------------------------

// A write lands whole in a new file renamed over the old one: a second link
// to the old file keeps the old bytes, the mode stays, no temporary is left.
TEST_F(ScoreFileTest, WritesReplaceTheFileWhole) {
  const std::string before = scoreFile(listRecords({place(20, "Di")}));
  startWith(before);
  ASSERT_EQ(::chmod(kFileName, 0640), 0);
  ASSERT_EQ(::link(kFileName, "old.scr"), 0);
  services_.typedNames = {QStringLiteral("Ed")};

  endGameWithTotal(25);
  expectStored({place(25, "Ed"), place(20, "Di")});
  std::ifstream old("old.scr", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()), before);
  struct stat st {};
  ASSERT_EQ(::stat(kFileName, &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640U);
  EXPECT_EQ(filesIn(QDir::currentPath()),
            (std::set<QString>{QString::fromLatin1(kFileName), QStringLiteral("old.scr")}));

  chooseMenu("mnuFileItem_3");
  EXPECT_EQ(filesIn(QDir::currentPath()),
            (std::set<QString>{QString::fromLatin1(kFileName), QStringLiteral("old.scr")}));
}

// The game plays on when the score file cannot be written; only the lost
// list is reported, once, with the file's path and the reason.
class ScoreFileUnwritableTest : public ScoreFileTest {
 protected:
  void playAndExpectOneReport(int error) { playAndExpectOneReport(QString::fromLocal8Bit(std::strerror(error))); }

  void playAndExpectOneReport(const QString& reason) {
    const QString filePath = QDir::current().absoluteFilePath(QString::fromLatin1(kFileName));
    const std::set<QString> entries = filesIn(QDir::currentPath());
    EXPECT_EQ(firstRoll(), diceAfterBurning(1));
    chooseMenu("mnuFileItem_0");
    window().close();
    restartProgram();
    EXPECT_TRUE(services_.boxes.empty());

    services_.typedNames = {QStringLiteral("Flo")};
    endGameWithTotal(25);
    EXPECT_EQ(services_.prompts, (QStringList{kPrompt, kPromptTitle}));
    ASSERT_EQ(services_.boxes.size(), 1U);
    EXPECT_TRUE(services_.boxes[0].text.contains(filePath)) << services_.boxes[0].text.toStdString();
    EXPECT_TRUE(services_.boxes[0].text.contains(reason)) << services_.boxes[0].text.toStdString();
    EXPECT_EQ(filesIn(QDir::currentPath()), entries);

    chooseMenu("mnuFileItem_0");
    EXPECT_EQ(services_.boxes.size(), 1U);
    roll();
    EXPECT_EQ(label("lblcounterv")->text(), QStringLiteral("1"));
  }
};

TEST_F(ScoreFileUnwritableTest, FolderInPlaceOfTheFile) {
  ASSERT_TRUE(QFile::remove(QString::fromLatin1(kFileName)));
  ASSERT_TRUE(QDir::current().mkdir(QString::fromLatin1(kFileName)));
  restartProgram();
  playAndExpectOneReport(EISDIR);
}

TEST_F(ScoreFileUnwritableTest, ReadOnlyFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("locked")));
  ASSERT_EQ(::chmod("locked", 0555), 0);
  ASSERT_TRUE(QDir::setCurrent(QStringLiteral("locked")));
  restartProgram();
  playAndExpectOneReport(EACCES);
  window_.reset();
  QDir::setCurrent(cwd_.path());
  ::chmod("locked", 0755);
}

// A FIFO or a device in place of the file is never opened for writing nor
// waited on: the game starts, plays and reports the lost list. A hang ends
// the test at the alarm.
TEST_F(ScoreFileUnwritableTest, FifoOrDeviceInPlaceOfTheFile) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;
  };
  const Case cases[] = {
      {"FIFO", [] { ASSERT_EQ(::mkfifo(kFileName, 0600), 0); }, "it is not a regular file"},
      {"link to /dev/zero", [] { ASSERT_EQ(::symlink("/dev/zero", kFileName), 0); }, kLinkRefused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::alarm(120);
    window_.reset();
    services_.boxes.clear();
    services_.prompts.clear();
    ASSERT_EQ(::unlink(kFileName), 0);
    c.make();
    restartProgram();
    playAndExpectOneReport(QString::fromLatin1(c.reason));
    ::alarm(0);
  }
}

// A link in place of the score file, or a text in its place, is left byte
// for byte as it was through a whole run: the start, a game's end and the
// exit. The game plays on and the game's end tells why.
TEST_F(ScoreFileUnwritableTest, LinkOrForeignFileIsLeftAsItIs) {
  std::string longNotes;
  while (longNotes.size() < 6000) longNotes += "Line " + std::to_string(longNotes.size()) + " of my notes.\n";
  longNotes.resize(6000);
  struct Case {
    const char* what;
    std::string notes;
    bool linked;  // the score file is a link to notes.txt, else notes.txt's bytes
    const char* reason;
  };
  const Case cases[] = {
      {"link to a short text", "Call Ann.\n", true, kLinkRefused},
      {"link to a 6,000-byte text", longNotes, true, kLinkRefused},
      {"6,000-byte text", longNotes, false, "it is not a score file; it is left as it is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window_.reset();
    services_.boxes.clear();
    services_.prompts.clear();
    ASSERT_EQ(::unlink(kFileName), 0);
    if (c.linked) {
      std::ofstream("notes.txt", std::ios::binary | std::ios::trunc) << c.notes;
      ASSERT_EQ(::symlink("notes.txt", kFileName), 0);
    } else {
      writeScoreFile(c.notes);
    }
    restartProgram();
    playAndExpectOneReport(QString::fromLatin1(c.reason));
    window().close();
    EXPECT_TRUE(readScoreFile() == c.notes);
    struct stat st {};
    ASSERT_EQ(::lstat(kFileName, &st), 0);
    EXPECT_EQ(S_ISLNK(st.st_mode), c.linked);
    ::unlink("notes.txt");
  }
}

// A score file that exists but cannot be read is never replaced by what
// little the game could make of it.
TEST_F(ScoreFileUnwritableTest, UnreadableFileIsKept) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  QFile file(QString::fromLatin1(kFileName));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  const QByteArray stored = QByteArray("\x02\x00\xF1\x00", 4);
  file.write(stored);
  file.close();
  ASSERT_EQ(::chmod(kFileName, 0200), 0);
  restartProgram();
  playAndExpectOneReport(EACCES);
  window().close();
  ASSERT_EQ(::chmod(kFileName, 0600), 0);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), stored);
}

// A score file the player made read-only is kept whole and unreplaced,
// though its folder is writable and the superuser could write it; the report
// offers Retry, which saves the list once the file may be written.
TEST_F(ScoreFileUnwritableTest, ReadOnlyFileIsKeptUntilRetryCanWrite) {
  const std::string before = scoreFile(listRecords({place(20, "Di")}));
  startWith(before);
  ASSERT_EQ(::chmod(kFileName, 0444), 0);
  struct stat was {};
  ASSERT_EQ(::stat(kFileName, &was), 0);
  playAndExpectOneReport(EACCES);
  EXPECT_EQ(services_.boxes[0].buttons, Services::kRetryCancel);
  window().close();
  EXPECT_EQ(readScoreFile(), before);
  struct stat is {};
  ASSERT_EQ(::stat(kFileName, &is), 0);
  EXPECT_EQ(is.st_ino, was.st_ino);
  EXPECT_EQ(is.st_mode & 07777, 0444U);

  restartProgram();
  services_.boxes.clear();
  services_.typedNames = {QStringLiteral("Gus")};
  services_.answers = {Services::kRetry, Services::kRetry};
  int boxesSeen = 0;
  services_.whileBoxed = [&] {
    if (++boxesSeen == 2) {
      ASSERT_EQ(::chmod(kFileName, 0644), 0);
    }
  };
  endGameWithTotal(30);
  EXPECT_EQ(services_.boxes.size(), 2U);
  expectStored({place(30, "Gus"), place(20, "Di")});
  EXPECT_EQ(shownScores()[0], QStringLiteral("30"));
}

// ---- The high-score list --------------------------------------------------

using HighScoreTest = ScoreFileTest;

TEST_F(HighScoreTest, GameEndEntersTheTotalAtTheFirstPlaceItBeats) {
  const Place a = place(50, "Al");
  const Place b = place(25, "Bea");
  const Place c = place(20, "Cid");
  const Place floated{floatRec(20), textRec("Fay"), QStringLiteral("20"), QStringLiteral("Fay")};
  std::vector<Place> full;
  for (int p = 1; p <= 10; ++p) full.push_back(place(30 - 2 * p, "P" + std::to_string(p)));  // 28 .. 10
  std::vector<Place> fullWith27 = full;
  fullWith27.insert(fullWith27.begin() + 1, place(27, "Me"));
  fullWith27.pop_back();

  struct Case {
    const char* what;
    std::vector<Place> before;
    int total;
    QString typed;
    std::vector<Place> after;
    bool asked;
  };
  const Case cases[] = {
      {"empty list", {}, 25, "Me", {place(25, "Me")}, true},
      {"ties go below", {a, b, c}, 25, "Me", {a, b, place(25, "Me"), c}, true},
      {"beats by one", {a, b, c}, 26, "Me", {a, place(26, "Me"), b, c}, true},
      {"between lower scores", {a, b, c}, 22, "Me", {a, b, place(22, "Me"), c}, true},
      {"a single stays a single", {floated}, 25, "Me", {place(25, "Me"), floated}, true},
      {"a single ties", {floated}, 20, "Me", {floated, place(20, "Me")}, true},
      {"last place drops out", full, 27, "Me", fullWith27, true},
      {"tie with last place", full, 10, "Me", full, false},
      {"below last place", full, 5, "Me", full, false},
      {"cancelled box", {a}, 25, "", {a, place(25, "")}, true},
      {"total 0", {}, 0, "Me", {}, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    auto records = listRecords(t.before);
    for (const auto& junk : junkRecords()) records.push_back(junk);
    records.emplace_back(30, floatRec(7));
    const std::string before = scoreFile(records);
    startWith(before);
    if (!t.typed.isEmpty()) services_.typedNames = {t.typed};

    endGameWithTotal(t.total);
    EXPECT_EQ(services_.prompts, t.asked ? (QStringList{kPrompt, kPromptTitle}) : QStringList());
    EXPECT_TRUE(services_.boxes.empty());
    expectShown(t.after);
    expectStored(t.after);
    EXPECT_EQ(readScoreFile().substr(2000), before.substr(2000));
  }
}

TEST_F(HighScoreTest, NamesAreStoredAsUtf8CutBetweenCharacters) {
  const QString e = QString::fromUtf8("\xC3\xA9");             // 2 bytes
  const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");  // 4 bytes
  struct Case {
    QString typed;
    std::string stored;
  };
  const Case cases[] = {
      {QStringLiteral("abc"), "abc"},
      {QStringLiteral("Ren") + e, "Ren\xC3\xA9"},
      {QString(96, QLatin1Char('n')), std::string(96, 'n')},
      {QString(95, QLatin1Char('n')) + e, std::string(95, 'n')},
      {QString(94, QLatin1Char('n')) + e, std::string(94, 'n') + "\xC3\xA9"},
      {QString(93, QLatin1Char('n')) + clef, std::string(93, 'n')},
      {QString(92, QLatin1Char('n')) + clef + QStringLiteral("x"), std::string(92, 'n') + "\xF0\x9D\x84\x9E"},
  };
  const Place next = place(10, "Gus");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    startWith(scoreFile(listRecords({next})));
    services_.typedNames = {c.typed};
    endGameWithTotal(25);
    const Place mine{intRec(25), textRec(c.stored), QStringLiteral("25"), QString::fromUtf8(c.stored.c_str())};
    expectShown({mine, next});
    expectStored({mine, next});
  }
}

// A typed name keeps no control character and no bidirectional control
// that would reorder the list around it.
TEST_F(HighScoreTest, NamesAreStoredWithoutControls) {
  struct Case {
    QString typed;
    std::string stored;
  };
  const Case cases[] = {
      {QStringLiteral("A") + QChar(0) + QStringLiteral("l\x1B\r\n") + QChar(0x7F), "Al"},
      {QChar(0x202E) + QStringLiteral("Eve") + QChar(0x2066), "Eve"},
  };
  const Place next = place(10, "Gus");
  for (const Case& c : cases) {
    startWith(scoreFile(listRecords({next})));
    services_.typedNames = {c.typed};
    endGameWithTotal(25);
    expectShown({place(25, c.stored), next});
    expectStored({place(25, c.stored), next});
  }
}

// Names the list had before keep their bytes when they move down, and read
// as UTF-8 where they are valid UTF-8, else as Windows-1252.
TEST_F(HighScoreTest, StoredNamesReadAsUtf8ElseWindows1252) {
  const Place latin{intRec(25), textRec("Ren\xE9"), QStringLiteral("25"), QString::fromUtf8("Ren\xC3\xA9")};
  const Place euro{intRec(20), textRec("5\x80"), QStringLiteral("20"), QString::fromUtf8("5\xE2\x82\xAC")};
  const Place utf8{intRec(15), textRec("Zo\xC3\xAB"), QStringLiteral("15"), QString::fromUtf8("Zo\xC3\xAB")};
  startWith(scoreFile(listRecords({latin, euro, utf8})));

  chooseMenu("mnuFileItem_1");
  expectShown({latin, euro, utf8});

  restartProgram();
  services_.typedNames = {QStringLiteral("Hal")};
  endGameWithTotal(30);
  expectShown({place(30, "Hal"), latin, euro, utf8});
  expectStored({place(30, "Hal"), latin, euro, utf8});
}

TEST_F(HighScoreTest, DamagedRecordsReadEmptyAndGoBackUnchanged) {
  const std::string unknownType = hex("03 00 2A 00") + std::string(96, 'u');
  const std::string tooLong = hex("08 00 61 00") + std::string(96, 'L');  // says 97 bytes
  const std::string cutShort = hex("08 00 0A 00 41 42");                  // says 10, the file ends
  const Place p1{intRec(100), unknownType, QStringLiteral("100"), QString()};
  const Place p2{intRec(90), tooLong, QStringLiteral("90"), QString()};
  const Place p3{hex("FF FF 01 02 03 04"), textRec("Dee"), QString(), QStringLiteral("Dee")};
  const Place p4{intRec(10), cutShort, QStringLiteral("10"), QString()};
  startWith(scoreFile(listRecords({p1, p2, p3, p4})));

  chooseMenu("mnuFileItem_1");
  expectShown({p1, p2, p3, p4});

  restartProgram();
  services_.typedNames = {QStringLiteral("Ivy")};
  endGameWithTotal(25);
  const std::vector<Place> after = {p1, p2, place(25, "Ivy"), p3, p4};
  expectShown(after);
  expectStored(after);
}

TEST_F(HighScoreTest, MenuShowsTheStoredListAndWritesNothing) {
  struct Case {
    const char* what;
    std::vector<Place> places;
  };
  const Case cases[] = {
      {"empty file", {}},
      {"three places", {place(30, "Jo"), place(20, "Kim"), place(10, "Lu")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = scoreFile(listRecords(c.places));
    startWith(before);
    struct stat was {};
    ASSERT_EQ(::stat(kFileName, &was), 0);

    chooseMenu("mnuFileItem_1");
    expectShown(c.places);
    EXPECT_EQ(readScoreFile(), before);
    struct stat is {};
    ASSERT_EQ(::stat(kFileName, &is), 0);
    EXPECT_EQ(is.st_ino, was.st_ino);
    EXPECT_EQ(filesIn(QDir::currentPath()), std::set<QString>{QString::fromLatin1(kFileName)});
  }
}

// A stored name that looks like markup is a name like any other: it shows as
// written, and no picture it names is read.
TEST_F(HighScoreTest, NamesThatLookLikeMarkupShowAsWritten) {
  QImage picture(120, 120, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(path(QStringLiteral("p.png"))));
  const std::vector<Place> places = {place(30, "<img src=\"p.png\"><b>Jo</b>")};
  startWith(scoreFile(listRecords(places)));
  chooseMenu("mnuFileItem_1");
  expectShown(places);
  EXPECT_LT(label("nme1")->sizeHint().height(), 60);
}

// A name too long for its place shows on one line, cut with "…", and whole
// to a screen reader and in its tooltip; the file keeps it whole.
TEST_F(HighScoreTest, ALongNameShowsOnOneLineAndWholeWhereItIsRead) {
  const std::string name44 = "Wilhelmina Fitzgerald-Montgomery Bartholomew";
  ASSERT_EQ(name44.size(), 44U);
  const std::vector<Place> places = {place(30, name44), place(20, "Al"), place(10, std::string(96, 'W'))};
  const std::string before = scoreFile(listRecords(places));
  startWith(before);
  chooseMenu("mnuFileItem_1");
  expectShown(places);
  const struct {
    const char* place;
    bool cut;
  } cases[] = {{"nme1", true}, {"nme2", false}, {"nme3", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    const Label* shown = label(c.place);
    const QString name = shown->text();
    EXPECT_EQ(shown->toolTip(), c.cut ? name : QString());
    EXPECT_TRUE(accessibleName(label(c.place)).contains(name)) << accessibleName(label(c.place)).toStdString();
    // Drawn as the one line a label of its size shows of the name.
    Label line;
    line.setFont(shown->font());
    QPalette background = shown->palette();
    background.setBrush(QPalette::Window, background.window());
    line.setPalette(background);
    line.setAlignment(shown->alignment());
    line.resize(shown->size());
    const QString cut = shown->fontMetrics().elidedText(name, Qt::ElideRight, shown->contentsRect().width());
    EXPECT_EQ(cut != name, c.cut);
    line.setText(cut);
    EXPECT_TRUE(label(c.place)->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
                line.grab().toImage().convertToFormat(QImage::Format_RGB32));
  }
  EXPECT_EQ(readScoreFile(), before);
}

// A second copy of the game writes the file while the name box is open: the
// list is taken afresh before it is written, so that copy's entries stay.
TEST_F(HighScoreTest, EntriesAnotherCopyWroteMeanwhileStay) {
  const Place top = place(100, "Max");
  const Place theirs = place(80, "Ned");
  std::vector<Place> full;
  for (int p = 1; p <= 10; ++p) full.push_back(place(200, "Oz" + std::to_string(p)));
  struct Case {
    const char* what;
    std::string meanwhile;  // the whole file the other copy leaves
    std::vector<Place> after;
  };
  auto theirRecords = listRecords({top, theirs});
  theirRecords.emplace_back(30, floatRec(55));
  auto fullRecords = listRecords(full);
  fullRecords.emplace_back(30, floatRec(56));
  const Case cases[] = {
      {"their entry above mine", scoreFile(theirRecords), {top, theirs, place(25, "Me")}},
      {"their list leaves no place", scoreFile(fullRecords), full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startWith(scoreFile(listRecords({top})));
    services_.typedNames = {QStringLiteral("Me")};
    services_.whileAsking = [&c] { writeScoreFile(c.meanwhile); };
    endGameWithTotal(25);
    services_.whileAsking = nullptr;

    EXPECT_EQ(services_.prompts.size(), 2);
    expectShown(c.after);
    expectStored(c.after);
    EXPECT_EQ(recordOf(readScoreFile(), 30), recordOf(c.meanwhile, 30));
  }
}

TEST_F(HighScoreTest, ListReadsBackTheSameInANewRun) {
  const Place pia = place(28, "Pia");
  const Place latin{intRec(12), textRec("Qu\xE9"), QStringLiteral("12"), QString::fromUtf8("Qu\xC3\xA9")};
  startWith(scoreFile(listRecords({pia, latin})));
  services_.typedNames = {QString::fromUtf8("S\xC3\xBCt")};
  endGameWithTotal(20);
  const std::vector<Place> list = {pia, place(20, "S\xC3\xBCt"), latin};
  expectShown(list);
  chooseMenu("mnuFileItem_3");

  restartProgram();
  chooseMenu("mnuFileItem_1");
  expectShown(list);
}

}  // namespace
}  // namespace korvex::test
