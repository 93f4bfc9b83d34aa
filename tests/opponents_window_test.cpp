// Computer players beside the game: chosen in a dialog, kept between runs,
// playing on dice of their own so the player's game is the one played alone,
// shown turn by turn while Roll waits, and told to the screen reader.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>

#include "fixture.h"
#include "history/historystore.h"
#include "scoring/rules.h"
#include "ui/opponents/opponentsdialog.h"
#include "ui/opponents/opponentswindow.h"

namespace korvex::test {
namespace {

using advisor::Level;

class OpponentsTest : public GameTest {
 protected:
  OpponentsWindow* opponents() { return window().findChild<OpponentsWindow*>(QStringLiteral("opponentsWindow")); }

  // Fills in and accepts the dialog of Options > Opponents...
  void chooseOpponents(const std::vector<Opponent>& seats, ShowSpeed speed) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<OpponentsDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QSpinBox*>(QStringLiteral("opponentCount"))->setValue(static_cast<int>(seats.size()));
      for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        dialog->findChild<QLineEdit*>(QStringLiteral("opponentName%1").arg(seat + 1))->setText(seats[seat].name);
        dialog->findChild<QComboBox*>(QStringLiteral("opponentLevel%1").arg(seat + 1))
            ->setCurrentIndex(static_cast<int>(seats[seat].level));
      }
      dialog->findChild<QComboBox*>(QStringLiteral("showSpeed"))->setCurrentIndex(static_cast<int>(speed));
      dialog->accept();
    });
    chooseMenu("mnuOptionsItem_4");
  }

  void threeOpponents(ShowSpeed speed) {
    chooseOpponents({{QStringLiteral("Ada"), Level::kBeginner},
                     {QStringLiteral("Bo %2"), Level::kGood},
                     {QStringLiteral("Cy"), Level::kPerfect}},
                    speed);
    ASSERT_NE(opponents(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(opponents()->ready(), 120000);
  }

  // Enters the first hinted open row, else scratches the first open one.
  void enterSomething() {
    for (std::size_t row = 0; row < kRows; ++row) {
      if (label(kValueLabels[row])->text().isEmpty() && label(kCaptionLabels[row])->textColor() != Qt::black) {
        click(label(kCaptionLabels[row]));
        return;
      }
    }
    for (std::size_t row = 0; row < kRows; ++row) {
      if (label(kValueLabels[row])->text().isEmpty()) {
        scratch(label(kCaptionLabels[row])->text());
        return;
      }
    }
  }

  // A whole game by one fixed way of playing: what the window showed after
  // every step, what the player was asked, and the files left in the start folder.
  QStringList playWholeGame() {
    services_.typedNames = {QStringLiteral("Me")};
    QStringList seen;
    for (int turn = 0; turn < kRows; ++turn) {
      roll();
      seen << snapshot(window());
      click(button("cmdFirst"));
      roll();
      roll();
      seen << snapshot(window());
      enterSomething();
      seen << snapshot(window());
    }
    seen << services_.prompts;
    for (const auto& box : services_.boxes) seen << box.text;
    const QDir folder(cwd_.path());
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
      QFile file(folder.filePath(name));
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      seen << name << QString::fromLatin1(file.readAll().toHex());
    }
    return seen;
  }

  QTableWidget* cards() { return opponents()->findChild<QTableWidget*>(QStringLiteral("opponentCards")); }
  QString standings() { return opponents()->findChild<QLabel*>(QStringLiteral("standings"))->text(); }

  // The headers of the columns marked as the seat to move.
  QString marked() {
    QStringList marked;
    for (int column = 0; column < cards()->columnCount(); ++column) {
      const QTableWidgetItem* header = cards()->horizontalHeaderItem(column);
      if (header->toolTip() == QStringLiteral("To move")) marked << header->text();
    }
    return marked.join(u'|');
  }

  // What the standings say that the table's Total row does not.
  std::string standingsBesideTable() {
    QStringList differ;
    const auto& seats = opponents()->chosen().opponents;
    for (int column = 0; column < cards()->columnCount(); ++column) {
      const auto seat = static_cast<std::size_t>(column);
      const QString name = seat < seats.size() ? seats[seat].name : QStringLiteral("You");
      const QTableWidgetItem* total = cards()->item(kRows + 1, column);
      const QString shown = total != nullptr && !total->text().isEmpty() ? total->text() : QStringLiteral("0");
      const QRegularExpression said(
          QStringLiteral("\\d\\. %1: %2(,|\\.|$|\n)").arg(QRegularExpression::escape(name), shown));
      if (!standings().contains(said)) differ << name + QStringLiteral(": ") + shown;
    }
    return differ.isEmpty() ? std::string() : (differ.join(u' ') + QStringLiteral(" / ") + standings()).toStdString();
  }

  std::string spoken() {
    QApplication::processEvents();
    return accessibleName(window().findChild<QWidget*>(QStringLiteral("announcer"))).toStdString();
  }
};

TEST_F(OpponentsTest, ThePlayersGameIsTheOneTheyWouldHavePlayedAlone) {
  // The dialog, closed with none chosen, leaves the keys where it leaves them with some.
  chooseOpponents({}, ShowSpeed::kInstant);
  const QStringList alone = playWholeGame();

  window_.reset();
  for (const QString& name : QDir(cwd_.path()).entryList(QDir::Files)) QFile::remove(path(name));
  services_ = {};
  restartProgram();
  threeOpponents(ShowSpeed::kInstant);
  const QStringList against = playWholeGame();
  ASSERT_EQ(alone.size(), against.size());
  for (qsizetype i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(alone[i].toStdString(), against[i].toStdString()) << "step " << i;
  }

  // The computer players played their whole games beside the player's.
  ASSERT_FALSE(opponents()->showing());
  const Match& match = opponents()->match();
  ASSERT_EQ(match.seats().size(), 3U);
  for (const Match::Seat& seat : match.seats()) EXPECT_EQ(seat.card.filled, advisor::kAllFilled);
  const auto* cards = opponents()->findChild<QTableWidget*>(QStringLiteral("opponentCards"));
  EXPECT_EQ(cards->item(kRows + 1, 2)->text(), QString::number(match.total(2)));
  const QString standings = opponents()->findChild<QLabel*>(QStringLiteral("standings"))->text();
  EXPECT_TRUE(standings.startsWith(QStringLiteral("Final standings: 1. "))) << standings.toStdString();
  // The standings end their sentence; the winner's follows on a line of its own.
  const QStringList lines = standings.split(u'\n');
  ASSERT_EQ(lines.size(), 2) << standings.toStdString();
  EXPECT_TRUE(lines[0].endsWith(u'.')) << standings.toStdString();
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" wins.")) || lines[1] == QStringLiteral("You win!") ||
              lines[1].startsWith(QStringLiteral("A tie for first place: ")))
      << standings.toStdString();
}

TEST_F(OpponentsTest, RollWaitsForTheComputerTurnsAndEscShowsThemAtOnce) {
  threeOpponents(ShowSpeed::kSlow);
  roll();
  enterSomething();
  ASSERT_TRUE(opponents()->showing());
  const QString before = snapshot(window());
  roll();
  EXPECT_EQ(snapshot(window()), before) << "Roll did not wait";

  QTest::keyClick(&window(), Qt::Key_Escape);
  EXPECT_FALSE(opponents()->showing());
  EXPECT_EQ(label("lblcounterv")->text(), QStringLiteral("1")) << "the roll asked for did not follow";
  EXPECT_EQ(opponents()->match().turnsPlayed(), 1);
  // A name is shown as typed, whatever it holds.
  const QString standings = opponents()->findChild<QLabel*>(QStringLiteral("standings"))->text();
  EXPECT_TRUE(standings.contains(QStringLiteral(". Bo %2: ") + QString::number(opponents()->match().total(1))))
      << standings.toStdString();

  // Each computer turn is one sentence: its rolls, what it kept, its entry.
  const std::string said = spoken();
  for (const char* name : {"Ada rolled ", "Bo %2 rolled ", "Cy rolled "}) {
    EXPECT_NE(said.find(name), std::string::npos) << said;
  }
  EXPECT_TRUE(said.find(", entered ") != std::string::npos || said.find(", scratched ") != std::string::npos) << said;
}

// A roll that waits may follow from within the entry that lets the computer
// turns be shown at once: the onlookers after it are told that entry first.
TEST_F(OpponentsTest, ARollThatFollowsFromAnEntryLeavesTheEntryToldFirst) {
  threeOpponents(ShowSpeed::kSlow);
  roll();
  enterSomething();
  ASSERT_TRUE(opponents()->showing());
  roll();
  threeOpponents(ShowSpeed::kInstant);
  ASSERT_TRUE(opponents()->showing());

  std::vector<GameEvent> told;
  QObject onlooker;
  QObject::connect(&window(), &frmPlay::happened, &onlooker, [&told](const GameEvent& e) { told.push_back(e); });
  const auto open = static_cast<Row>(label(kValueLabels[kAces])->text().isEmpty() ? kAces : kDueces);
  scratch(scratchList()->itemText(open));
  EXPECT_EQ(label("lblcounterv")->text(), QStringLiteral("1")) << "the roll asked for did not follow";
  ASSERT_EQ(told.size(), 2U);
  EXPECT_EQ(told[0].kind, GameEvent::Kind::kEntry);
  EXPECT_EQ(told[0].row, open);
  EXPECT_TRUE(told[0].scratch);
  EXPECT_EQ(told[0].turn, 2);
  EXPECT_EQ(told[1].kind, GameEvent::Kind::kRoll);
  EXPECT_EQ(told[1].turn, 3);
}

TEST_F(OpponentsTest, ANewChoiceWaitsForTheNextGameOnceRolledAndIsKept) {
  settingsFile_ = path(QStringLiteral("config/kor-vex.conf"));
  restartProgram();
  roll();
  chooseOpponents({{QStringLiteral("Di"), Level::kCasual}, {QStringLiteral("  "), Level::kGood}}, ShowSpeed::kSlow);
  ASSERT_NE(opponents(), nullptr);
  EXPECT_TRUE(opponents()->match().empty());
  EXPECT_NE(spoken().find("takes effect at the next New Game"), std::string::npos) << spoken();

  chooseMenu("mnuFileItem_0");
  ASSERT_EQ(opponents()->match().seats().size(), 2U);
  EXPECT_TRUE(opponents()->isVisible());

  // The next run starts with them; a name left blank took its default.
  restartProgram();
  QTRY_VERIFY(opponents() != nullptr);
  const OpponentChoice expected{{{QStringLiteral("Di"), Level::kCasual}, {QStringLiteral("Ben"), Level::kGood}},
                                ShowSpeed::kSlow};
  EXPECT_EQ(opponents()->chosen(), expected);
  EXPECT_EQ(opponents()->match().seats().size(), 2U);

  // None chosen: the window goes, and the game is the one played alone.
  chooseOpponents({}, ShowSpeed::kSlow);
  EXPECT_TRUE(opponents()->match().empty());
  EXPECT_FALSE(opponents()->isVisible());
}

// F6 goes from the game to each window beside it in turn and back; the
// opponents' window is read by its names: the dice of a turn and the cards.
TEST_F(OpponentsTest, F6ReachesEveryWindowBesideTheGameAndTheScreenReaderReadsIt) {
  threeOpponents(ShowSpeed::kSlow);
  chooseMenu("mnuOptionsItem_2");
  auto* advisor = window().findChild<QWidget*>(QStringLiteral("advisorWindow"));
  ASSERT_NE(advisor, nullptr);
  const auto press = [](QWidget* from) {
    QTest::keyClick(from, Qt::Key_F6);
    QApplication::processEvents();
    return QApplication::activeWindow();
  };
  QWidget* first = press(&window());
  EXPECT_TRUE(first == advisor || first == opponents());
  EXPECT_EQ(press(first), &window());
  QWidget* second = press(&window());
  EXPECT_TRUE(second == advisor || second == opponents());
  EXPECT_NE(first, second);
  EXPECT_EQ(press(second), &window());

  roll();
  enterSomething();
  ASSERT_TRUE(opponents()->showing());
  const QStringList tree = accessibleTree(opponents());
  const QString all = tree.join(QLatin1Char('\n'));
  EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Die 1: [1-6]")))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("Ada (Beginner)"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("Skip (Esc)"))) << all.toStdString();
}

// F6 goes from the game to each window open beside it in turn, and from
// each back to the game; a window the player closed is passed over, and with
// none open the keys stay in the game.
TEST_F(OpponentsTest, F6GoesToEachWindowOpenBesideTheGame) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  threeOpponents(ShowSpeed::kSlow);
  chooseMenu("mnuOptionsItem_2");
  chooseMenu("mnuOptionsItem_3");
  std::set<QWidget*> open = {window().findChild<QWidget*>(QStringLiteral("advisorWindow")), opponents(),
                             window().findChild<QWidget*>(QStringLiteral("statistics"))};
  ASSERT_EQ(open.count(nullptr), 0U);
  // F6 where the keys go, and the window they go to: a moment later, if at all.
  const auto press = [] {
    QWidget* active = QApplication::activeWindow();
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : active, Qt::Key_F6);
    static_cast<void>(QTest::qWaitFor(
        [active] { return QApplication::activeWindow() != active && QApplication::activeWindow() != nullptr; }, 500));
    return QApplication::activeWindow();
  };
  // Where F6 from the game goes in each of `rounds`, the keys coming back
  // by F6 there; the game has them first, as the desktop gives them back
  // when a window closes.
  const auto reached = [&](std::size_t rounds) {
    std::multiset<QWidget*> seen;
    window().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window(); }));
    for (std::size_t round = 0; round < rounds; ++round) {
      QWidget* tool = press();
      seen.insert(tool);
      if (tool != &window()) {
        EXPECT_EQ(press(), &window());
      }
    }
    return seen;
  };
  const auto twice = [](const std::set<QWidget*>& windows) {
    std::multiset<QWidget*> each(windows.begin(), windows.end());
    each.insert(windows.begin(), windows.end());
    return each;
  };
  EXPECT_EQ(reached(2 * open.size()), twice(open));
  ASSERT_TRUE(opponents()->close());
  open.erase(opponents());
  EXPECT_EQ(reached(2 * open.size()), twice(open));
  for (QWidget* shown : open) ASSERT_TRUE(shown->close());
  EXPECT_EQ(reached(1), std::multiset<QWidget*>{&window()});
}

// Three of the longest names, at a font half as large again: the final
// standings stand below the table, whose Total row shows whole.
TEST_F(OpponentsTest, TheFinalStandingsLeaveTheTotalRowWhole) {
  const QFont desktop = QApplication::font();
  QFont larger = desktop;
  larger.setPointSizeF(desktop.pointSizeF() * 1.5);
  QApplication::setFont(larger);
  const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
  restartProgram();
  const QString longest(OpponentChoice::kLongestName, QLatin1Char('W'));
  chooseOpponents({{longest, Level::kBeginner}, {longest, Level::kGood}, {longest, Level::kPerfect}},
                  ShowSpeed::kInstant);
  QTRY_VERIFY_WITH_TIMEOUT(opponents()->ready(), 120000);
  for (int turn = 0; turn < kRows; ++turn) {
    roll();
    enterSomething();
  }
  ASSERT_TRUE(standings().startsWith(QStringLiteral("Final standings: "))) << standings().toStdString();
  const QWidget* label = opponents()->findChild<QLabel*>(QStringLiteral("standings"));
  const auto whole = [&] {
    const QRect total = cards()->visualItemRect(cards()->item(kRows + 1, 0));
    return label->geometry().top() >= cards()->geometry().bottom() &&
           label->height() >= label->heightForWidth(label->width()) &&
           total.bottom() <= cards()->viewport()->height() && !cards()->verticalScrollBar()->isVisible();
  };
  // The screen is high enough for all: the window grows to it, nothing scrolls down.
  EXPECT_TRUE(QTest::qWaitFor(whole));
  EXPECT_TRUE(opponents()->screen()->availableGeometry().contains(opponents()->frameGeometry()));
}

// The history keeps the computer players with the game, their totals as they
// stand after each of their turns.
TEST_F(OpponentsTest, TheHistoryKeepsThemWithTheGame) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  threeOpponents(ShowSpeed::kInstant);
  for (int turn = 0; turn < 2; ++turn) {
    roll();
    enterSomething();
  }
  recorder_->flush();
  history::HistoryStore store(path(QStringLiteral("history.sqlite")));
  const std::vector<GameRecord> games = store.games();
  ASSERT_EQ(games.size(), 1U);
  const Match& match = opponents()->match();
  ASSERT_EQ(games[0].opponents.size(), 3U);
  const char* const names[] = {"Ada", "Bo %2", "Cy"};
  const char* const levels[] = {"beginner", "good", "perfect"};
  for (std::size_t seat = 0; seat < 3; ++seat) {
    const OpponentResult& kept = games[0].opponents[seat];
    EXPECT_EQ(kept.name, names[seat]);
    EXPECT_EQ(kept.level, levels[seat]);
    EXPECT_EQ(kept.total, match.total(static_cast<int>(seat)));
  }
  EXPECT_EQ(match.turnsPlayed(), 2);
}

// The player's column stands beside the computer players', with the game's
// entries as they are made; the seat to move is marked; and at every moment
// of a computer turn shown the standings say what the Total row shows.
TEST_F(OpponentsTest, TheTableHoldsEverySeatAndTheStandingsFollowIt) {
  threeOpponents(ShowSpeed::kNormal);
  const int you = cards()->columnCount() - 1;
  EXPECT_EQ(cards()->horizontalHeaderItem(you)->text(), QStringLiteral("You"));
  EXPECT_EQ(marked(), QStringLiteral("You"));
  EXPECT_EQ(standingsBesideTable(), "");

  for (int turn = 0; turn < 2; ++turn) {
    roll();
    enterSomething();
    for (std::size_t row = 0; row < kRows; ++row) {
      EXPECT_EQ(cards()->item(static_cast<int>(row), you)->text(), label(kValueLabels[row])->text()) << row;
    }
    EXPECT_EQ(cards()->item(kRows + 1, you)->text(), label("lblTotalv")->text());
    ASSERT_TRUE(opponents()->showing());
    // Every mark is seen, however late the samples of the standings come.
    QStringList movers{marked()};
    const QMetaObject::Connection marking =
        QObject::connect(cards()->model(), &QAbstractItemModel::headerDataChanged, [&] { movers << marked(); });
    while (opponents()->showing()) {
      EXPECT_EQ(standingsBesideTable(), "") << "turn " << turn + 1;
      QTest::qWait(30);
    }
    QObject::disconnect(marking);
    movers.removeAll(QString());
    movers.removeAll(QStringLiteral("You"));
    EXPECT_EQ(standingsBesideTable(), "");
    EXPECT_EQ(marked(), QStringLiteral("You"));
    movers.removeDuplicates();
    EXPECT_EQ(movers.join(u' '), QStringLiteral("Ada (Beginner) Bo %2 (Good) Cy (Perfect)"));
  }
  // Past the last turn no one is to move.
  for (int turn = 2; turn < kRows; ++turn) {
    roll();
    enterSomething();
    QTest::keyClick(&window(), Qt::Key_Escape);
  }
  EXPECT_EQ(marked(), QString());
  EXPECT_EQ(standingsBesideTable(), "");
}

// Each column's Bonus is blank until it is decided, as the game's own is:
// earned, or missed with every upper row filled.
TEST_F(OpponentsTest, TheBonusShowsOnceItIsDecided) {
  threeOpponents(ShowSpeed::kInstant);
  const auto text = [this](int line, int column) {
    const QTableWidgetItem* item = cards()->item(line, column);
    return item == nullptr ? QString() : item->text();
  };
  for (int turn = 0; turn < kRows; ++turn) {
    roll();
    enterSomething();
    for (int column = 0; column < cards()->columnCount(); ++column) {
      int upperSum = 0;
      bool upperFilled = true;
      for (int row = kAces; row <= kSixes; ++row) {
        upperSum += text(row, column).toInt();
        upperFilled = upperFilled && !text(row, column).isEmpty();
      }
      const int bonus = rules::bonus(upperSum);
      EXPECT_EQ(text(kRows, column).toStdString(), bonus > 0 || upperFilled ? std::to_string(bonus) : std::string())
          << "turn " << turn + 1 << ", column " << column;
    }
  }
}

// The table ends at its Total row, however tall the window is made: the
// room to spare goes below the standings.
TEST_F(OpponentsTest, NoEmptyLineFollowsTheTotalRow) {
  threeOpponents(ShowSpeed::kInstant);
  const QWidget* label = opponents()->findChild<QLabel*>(QStringLiteral("standings"));
  const auto room = [&] {
    const int totalEnds = cards()->rowViewportPosition(kRows + 1) + cards()->rowHeight(kRows + 1);
    return std::pair{cards()->viewport()->height() - totalEnds, label->geometry().top() - cards()->geometry().bottom()};
  };
  const auto [below, gap] = room();
  EXPECT_LE(below, 1);
  opponents()->resize(opponents()->width(), opponents()->height() + 3 * cards()->rowHeight(0));
  QApplication::processEvents();
  EXPECT_EQ(room(), std::pair(below, gap));
}

// With computer players on, the name for the list is asked only once their
// last turns are shown: when they end, or at once when the game is left
// before. The list and the history take the game as they do without them.
TEST_F(OpponentsTest, TheNameForTheListWaitsForTheLastComputerTurns) {
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "New Game meanwhile" : "turns shown to the end");
    window_.reset();
    for (const QString& name : QDir(cwd_.path()).entryList(QDir::Files)) QFile::remove(path(name));
    services_ = {};
    keepHistory(path(QStringLiteral("history.sqlite")));
    threeOpponents(ShowSpeed::kSlow);
    services_.typedNames = {QStringLiteral("Me")};
    for (int turn = 0; turn < kRows; ++turn) {
      roll();
      enterSomething();
      if (turn + 1 < kRows) QTest::keyClick(&window(), Qt::Key_Escape);
    }
    ASSERT_TRUE(opponents()->showing());
    EXPECT_TRUE(services_.prompts.isEmpty()) << services_.prompts.join(u' ').toStdString();
    EXPECT_FALSE(button("cmdRoll")->isEnabled());
    const QString total = label("lblTotalv")->text();
    if (leave) {
      chooseMenu("mnuFileItem_0");
    } else {
      while (opponents()->showing()) {
        ASSERT_TRUE(services_.prompts.isEmpty()) << "asked while a turn was shown";
        QTest::qWait(50);
      }
      EXPECT_EQ(label("nme1")->text(), QStringLiteral("Me"));
      EXPECT_EQ(label("scr1")->text(), total);
      EXPECT_TRUE(standings().startsWith(QStringLiteral("Final standings: "))) << standings().toStdString();
    }
    EXPECT_EQ(services_.prompts.size(), 2) << services_.prompts.join(u' ').toStdString();
    recorder_->flush();
    const std::vector<GameRecord> games = history::HistoryStore(path(QStringLiteral("history.sqlite"))).games();
    ASSERT_FALSE(games.empty());
    EXPECT_TRUE(games[0].finished);
    EXPECT_EQ(games[0].place, 1);
    EXPECT_EQ(QString::number(games[0].total), total);
  }
}

TEST(OpponentChoiceFile, WhatThisProgramDidNotWriteIsLeftOut) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("kor-vex.conf"));
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  written.write("[opponents]\nspeed=warp\nsize=5\n1\\name=Ada\n1\\level=godlike\n2\\name=" + QByteArray(100, 'x') +
                "\n2\\level=good\n3\\level=perfect\n4\\name=Dee\n4\\level=casual\n");
  written.close();
  const OpponentChoice read = readOpponentChoice(file);
  const OpponentChoice expected{{{QString(OpponentChoice::kLongestName, QLatin1Char('x')), Level::kGood},
                                 {QStringLiteral("Cleo"), Level::kPerfect}},
                                ShowSpeed::kNormal};
  EXPECT_EQ(read, expected);
  EXPECT_EQ(readOpponentChoice(folder.filePath(QStringLiteral("missing.conf"))), OpponentChoice{});
}

// What had to be left out or changed is said, once, in one sentence; a
// choice that cannot be written says so.
TEST(OpponentChoiceFile, WhatIsLeftOutIsSaidAndAFailedWriteIsTold) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("kor-vex.conf"));
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  written.write(
      "[opponents]\nspeed=warp\nsize=5\n1\\name=Ada\n1\\level=godlike\n2\\name=\"B\\x1b[31men\"\n"
      "2\\level=good\n");
  written.close();
  QString why;
  const OpponentChoice read = readOpponentChoice(file, &why);
  ASSERT_EQ(read.opponents.size(), 1U);
  EXPECT_EQ(read.opponents[0].name, QStringLiteral("B[31men"));
  for (const char* told : {"warp", "after the third", "godlike", "player 2 is named B[31men"}) {
    EXPECT_NE(why.indexOf(QLatin1String(told)), -1) << told << " in " << why.toStdString();
  }
  QString none;
  writeOpponentChoice(file, read);
  EXPECT_EQ(readOpponentChoice(file, &none), read);
  EXPECT_TRUE(none.isEmpty()) << none.toStdString();

  const QString taken = folder.filePath(QStringLiteral("folder.conf"));
  ASSERT_TRUE(QDir().mkpath(taken));
  EXPECT_FALSE(writeOpponentChoice(taken, read));
}

// What the file holds that is refused is quoted with its control characters
// escaped, and a count of players that is none or a file that is not
// settings is told as the rest is.
TEST(OpponentChoiceFile, WhatIsRefusedIsToldWithItsControlCharactersEscaped) {
  QTemporaryDir folder;
  const struct {
    QByteArray written;
    const char* told;
  } cases[] = {
      {"[opponents]\nspeed=\"\\x1b]0;title\\x7\"\n", R"(the pace "\x1b]0;title\x07" is not)"},
      {"[opponents]\nsize=1\n1\\level=\"go\\x9bod\\x7f\\n\"\n", R"("go\u009bod\x7f\n" is not a level)"},
      {"[opponents]\nsize=-7\n1\\level=good\n", R"("-7" is not a number of players)"},
      {"[opponents]\nsize=two\n", R"("two" is not a number of players)"},
      {QByteArray("\177ELF\2\1\1\0\0\0\0\33]0;title\7", 21), "not settings text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    // A file of its own for each, as a process reads a file it has read once from memory.
    const QString file = folder.filePath(QStringLiteral("%1.conf").arg(&c - cases));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(c.written);
    written.close();
    QString why;
    readOpponentChoice(file, &why);
    const std::string shown = testing::PrintToString(why.toStdString());
    EXPECT_NE(why.indexOf(QLatin1String(c.told)), -1) << shown;
    EXPECT_TRUE(std::none_of(why.begin(), why.end(), [](QChar ch) { return ch.category() == QChar::Other_Control; }))
        << shown;
  }
}

// Fewer players chosen keep the others' names and levels in the file for a
// later choice of more, past the count an older version reads; what it left
// there is read back the same way.
TEST(OpponentChoiceFile, RestingSeatsAreKeptPastTheCount) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("kor-vex.conf"));
  const OpponentChoice choice{{{QStringLiteral("Zed"), Level::kGood}},
                              ShowSpeed::kSlow,
                              {{QStringLiteral("Bo"), Level::kPerfect}, {QStringLiteral("Cy"), Level::kBeginner}}};
  ASSERT_TRUE(writeOpponentChoice(file, choice));
  QString why;
  EXPECT_EQ(readOpponentChoice(file, &why), choice);
  EXPECT_TRUE(why.isEmpty()) << why.toStdString();
  const QSettings written(file, QSettings::IniFormat);
  EXPECT_EQ(written.value(QStringLiteral("opponents/size")).toInt(), 1);

  // Fewer resting seats leave none of the earlier ones behind.
  const OpponentChoice fewer{{{QStringLiteral("Zed"), Level::kGood}, {QStringLiteral("Bo"), Level::kPerfect}},
                             ShowSpeed::kSlow};
  ASSERT_TRUE(writeOpponentChoice(file, fewer));
  EXPECT_EQ(readOpponentChoice(file), fewer);

  QFile older(file);
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.write("[opponents]\nsize=1\n1\\name=Ada\n1\\level=good\n2\\name=Bo\n2\\level=perfect\n");
  older.close();
  const OpponentChoice kept{
      {{QStringLiteral("Ada"), Level::kGood}}, ShowSpeed::kNormal, {{QStringLiteral("Bo"), Level::kPerfect}}};
  EXPECT_EQ(readOpponentChoice(file), kept);
}

// Tab walks the dialog from top to bottom, and a name left empty shows the
// name it becomes.
TEST(OpponentsDialogKeys, TabGoesDownAndAnEmptiedNameShowsItsDefault) {
  OpponentsDialog dialog(
      {{{QStringLiteral("Zed"), advisor::Level::kGood}, {QStringLiteral("Ben")}}, ShowSpeed::kNormal}, nullptr);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  dialog.findChild<QSpinBox*>(QStringLiteral("opponentCount"))->setFocus();
  QStringList reached;
  for (int n = 0; n < 6; ++n) {
    reached << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(reached.join(u' '), QStringLiteral("opponentCount opponentName1 opponentLevel1 opponentName2 "
                                               "opponentLevel2 showSpeed"));

  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("opponentName1"));
  name->setFocus();
  name->selectAll();
  QTest::keyClick(name, Qt::Key_Backspace);
  QTest::keyClick(name, Qt::Key_Tab);
  EXPECT_EQ(name->text(), defaultOpponentName(0));
}

// A name typed shows, once the field is left, the name it becomes: spaces
// folded, an empty one its seat's default; the choice takes what is shown.
TEST(OpponentsDialogSeats, ANameShowsWhatItBecomes) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"", "Ben"}, {"   ", "Ben"}, {"  Zed   Zo ", "Zed Zo"}, {"Bo\tDi", "Bo Di"}, {"Cy", "Cy"}};
  OpponentsDialog dialog({{{QStringLiteral("Zed")}, {QStringLiteral("Ann")}}, ShowSpeed::kNormal}, nullptr);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("opponentName2"));
  for (const auto& c : cases) {
    name->setFocus();
    name->setText(QString::fromUtf8(c.typed));
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(name->text(), QString::fromUtf8(c.shown)) << '"' << c.typed << '"';
    EXPECT_EQ(dialog.choice().opponents.at(1).name, name->text());
  }
}

// Seats left out keep their names and levels, in the dialog and in the
// choice it gives, so that choosing more again brings them back.
TEST(OpponentsDialogSeats, FewerPlayersKeepTheOthersForLater) {
  const std::vector<Opponent> three{
      {QStringLiteral("Zed"), Level::kGood}, {QStringLiteral("Bo"), Level::kPerfect}, {QStringLiteral("Cy")}};
  OpponentsDialog dialog({three, ShowSpeed::kNormal}, nullptr);
  auto* count = dialog.findChild<QSpinBox*>(QStringLiteral("opponentCount"));
  count->setValue(1);
  count->setValue(2);
  EXPECT_EQ(dialog.choice().opponents, std::vector<Opponent>(three.begin(), three.begin() + 2));
  count->setValue(1);
  const OpponentChoice one = dialog.choice();
  EXPECT_EQ(one.opponents, std::vector<Opponent>{three[0]});
  EXPECT_EQ(one.resting, std::vector<Opponent>(three.begin() + 1, three.end()));

  OpponentsDialog reopened(one, nullptr);
  EXPECT_FALSE(reopened.findChild<QLineEdit*>(QStringLiteral("opponentName2"))->isEnabled());
  reopened.findChild<QSpinBox*>(QStringLiteral("opponentCount"))->setValue(3);
  EXPECT_EQ(reopened.choice(), (OpponentChoice{three, ShowSpeed::kNormal}));

  // Seats at the end as they are first offered are not kept.
  OpponentsDialog alone({{}, ShowSpeed::kNormal}, nullptr);
  EXPECT_EQ(alone.choice(), (OpponentChoice{{}, ShowSpeed::kNormal}));
  alone.findChild<QLineEdit*>(QStringLiteral("opponentName2"))->setText(QStringLiteral("Bo"));
  EXPECT_EQ(alone.choice().resting, (std::vector<Opponent>{{defaultOpponentName(0)}, {QStringLiteral("Bo")}}));
}

}  // namespace
}  // namespace korvex::test
