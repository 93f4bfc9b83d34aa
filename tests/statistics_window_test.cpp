// The history as the player meets it: games played in the window, the
// statistics window, and a history that cannot be kept.
#include <sys/stat.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QXYSeries>
#include <optional>
#include <set>

#include "fixture.h"
#include "history/historystore.h"
#include "history/recordjson.h"
#include "scoring/rules.h"
#include "ui/analysis/analysiswindow.h"
#include "ui/language.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

namespace korvex::test {
namespace {

class Statistics : public GameTest {
 protected:
  // Rolls once a turn and enters the dice with a click on the turn's row,
  // or scratches it where they do not fit.
  void playByMouse(int turns) {
    for (int row = 0; row < turns; ++row) {
      roll();
      click(label(kCaptionLabels[row]));
      if (label(kValueLabels[row])->text().isEmpty()) scratch(shownCaption(static_cast<Row>(row)));
    }
  }
  // A whole game played with a history, then analysed from the statistics'
  // list; null when the analysis does not come.
  AnalysisWindow* analyseAWholeGame() {
    keepHistory(path(QStringLiteral("history.sqlite")));
    services_.typedNames = {QStringLiteral("Me")};
    playByMouse(13);
    AnalysisWindow* analysis = openStatistics()->analyseGame(0);
    const bool analysed =
        analysis != nullptr && QTest::qWaitFor([&] { return analysis->analysis().has_value(); }, 60000);
    return analysed ? analysis : nullptr;
  }
  // Opened, with the history read.
  StatisticsWindow* openStatistics() {
    chooseMenu("mnuOptionsItem_3");
    auto* statistics = window().findChild<StatisticsWindow*>(QStringLiteral("statistics"));
    if (statistics != nullptr) {
      EXPECT_TRUE(waitForTheGames(statistics));
    }
    return statistics;
  }
  static bool waitForTheGames(StatisticsWindow* statistics) {
    return QTest::qWaitFor([&] { return !statistics->reading(); }, 60000);
  }
  static QAbstractItemModel* table(StatisticsWindow* statistics, const QString& name) {
    for (QTableView* view : statistics->findChildren<QTableView*>()) {
      if (view->accessibleName() == name) return view->model();
    }
    ADD_FAILURE() << name.toStdString();
    return nullptr;
  }
  static QString cell(QAbstractItemModel* model, int row, int column) {
    return model->data(model->index(row, column)).toString();
  }
};

TEST_F(Statistics, GamesPlayedInTheWindowShowWithTheirTotals) {
  keepHistory(path(QStringLiteral("data/history.sqlite")));
  services_.typedNames = {QStringLiteral("Mouse")};
  playByMouse(13);
  const int first = state().total1;
  chooseMenu("mnuFileItem_0");  // New Game
  playByMouse(4);
  const int unfinished = state().total1;
  chooseMenu("mnuFileItem_0");

  StatisticsWindow* statistics = openStatistics();
  ASSERT_NE(statistics, nullptr);
  EXPECT_TRUE(statistics->isVisible());
  QAbstractItemModel* spreads = table(statistics, QStringLiteral("Totals of finished games"));
  EXPECT_EQ(cell(spreads, 0, 1), "1");                     // games finished
  EXPECT_EQ(cell(spreads, 3, 1), QString::number(first));  // best
  QAbstractItemModel* list = table(statistics, QStringLiteral("Games, newest first"));
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(cell(list, 0, 1), QString::number(unfinished));
  EXPECT_EQ(cell(list, 0, 3), "Not finished");
  EXPECT_EQ(cell(list, 1, 1), QString::number(first));
  EXPECT_EQ(cell(list, 1, 2), "1");
  EXPECT_EQ(cell(list, 1, 3), "Finished");
}

TEST_F(Statistics, ExportedGamesComeBackAfterDeleting) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  playByMouse(3);
  chooseMenu("mnuFileItem_0");
  StatisticsWindow* statistics = openStatistics();
  const auto before = history::HistoryStore(recorder_->path()).games();
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(statistics->exportGames(path(QStringLiteral("games.jsonl"))),
            "Games exported to " + path(QStringLiteral("games.jsonl")) + ": 1.");
  statistics->deleteHistory();
  EXPECT_TRUE(history::HistoryStore(recorder_->path()).games().empty());
  EXPECT_TRUE(statistics->importGames(path(QStringLiteral("games.jsonl")))
                  .startsWith(QLatin1String("Games added: 1; already kept: 0.")));
  EXPECT_EQ(history::HistoryStore(recorder_->path()).games(), before);
}

// The window paints before the history is read, says that it reads it, and
// shows the games once read; a game ended while it is open is added to them.
TEST_F(Statistics, TheWindowOpensAtOnceAndFillsInAsTheGamesAreRead) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  playByMouse(13);
  const int first = state().total1;
  chooseMenu("mnuOptionsItem_3");
  auto* statistics = window().findChild<StatisticsWindow*>(QStringLiteral("statistics"));
  ASSERT_NE(statistics, nullptr);
  EXPECT_TRUE(statistics->isVisible());
  EXPECT_TRUE(statistics->reading());
  const auto note = [&] {
    for (const QLabel* shown : statistics->findChildren<QLabel*>()) {
      if (shown->isVisible() && shown->text() == QLatin1String("Reading your games...")) return true;
    }
    return false;
  };
  EXPECT_TRUE(note());
  QAbstractItemModel* list = table(statistics, QStringLiteral("Games, newest first"));
  EXPECT_EQ(list->rowCount(), 0);

  ASSERT_TRUE(waitForTheGames(statistics));
  EXPECT_FALSE(note());
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(cell(list, 0, 1), QString::number(first));

  chooseMenu("mnuFileItem_0");  // New Game
  playByMouse(13);
  const int second = state().total1;
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount() == 2; }, 60000));
  EXPECT_EQ(std::multiset({cell(list, 0, 1), cell(list, 1, 1)}),
            std::multiset({QString::number(first), QString::number(second)}));
  QAbstractItemModel* spreads = table(statistics, QStringLiteral("Totals of finished games"));
  EXPECT_EQ(cell(spreads, 0, 1), "2");
  EXPECT_FALSE(note());
}

// The list starts newest first, sorts by the column the player chooses and
// stays so as games are added, and goes back to newest first.
TEST_F(Statistics, TheListSortsAsThePlayerChooses) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  for (const int turns : {3, 1, 2}) {
    playByMouse(turns);
    chooseMenu("mnuFileItem_0");  // New Game
  }
  StatisticsWindow* statistics = openStatistics();
  auto* view = statistics->findChild<QTableView*>();
  for (QTableView* v : statistics->findChildren<QTableView*>()) {
    if (v->accessibleName() == QLatin1String("Games, newest first")) view = v;
  }
  QAbstractItemModel* list = view->model();
  const auto totals = [&] {
    std::vector<int> shown;
    for (int row = 0; row < list->rowCount(); ++row) shown.push_back(cell(list, row, 1).toInt());
    return shown;
  };
  std::vector<int> newestFirst;
  for (const GameRecord& g : history::HistoryStore(recorder_->path()).games())
    newestFirst.insert(newestFirst.begin(), g.total);
  ASSERT_EQ(newestFirst.size(), 3u);
  EXPECT_EQ(totals(), newestFirst);

  view->sortByColumn(1, Qt::AscendingOrder);
  EXPECT_TRUE(std::ranges::is_sorted(totals()));
  playByMouse(4);
  chooseMenu("mnuFileItem_0");
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount() == 4; }, 60000));
  EXPECT_TRUE(std::ranges::is_sorted(totals()));

  // Games started in the same minute keep the order they had: read again,
  // they come in the order they were played.
  view->sortByColumn(0, Qt::DescendingOrder);
  statistics->refresh();
  ASSERT_TRUE(waitForTheGames(statistics));
  newestFirst.clear();
  for (const GameRecord& g : history::HistoryStore(recorder_->path()).games())
    newestFirst.insert(newestFirst.begin(), g.total);
  EXPECT_EQ(totals(), newestFirst);
}

// One game goes from the list, by the Delete key or the list's own menu, once
// the player confirms; with no game chosen there is nothing to analyse or
// delete, and an empty list gives way to a sentence that says why.
TEST_F(Statistics, AGameOfTheListIsDeletedOnceThePlayerConfirms) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  for (const int turns : {2, 3, 1}) {
    playByMouse(turns);
    chooseMenu("mnuFileItem_0");  // New Game
  }
  StatisticsWindow* statistics = openStatistics();
  statistics->findChild<QTabWidget*>()->setCurrentIndex(2);
  QTableView* view = nullptr;
  for (QTableView* v : statistics->findChildren<QTableView*>()) {
    if (v->accessibleName() == QLatin1String("Games, newest first")) view = v;
  }
  ASSERT_NE(view, nullptr);
  QPushButton* analyse = nullptr;
  for (QPushButton* b : statistics->findChildren<QPushButton*>()) {
    if (b->text() == QLatin1String("&Analyse game")) analyse = b;
  }
  ASSERT_NE(analyse, nullptr);
  ASSERT_EQ(view->actions().size(), 1);
  QAction* remove = view->actions().front();
  EXPECT_EQ(remove->text(), "&Delete game...");
  EXPECT_EQ(view->contextMenuPolicy(), Qt::ActionsContextMenu);
  const auto sentence = [&] {
    for (const QLabel* shown : statistics->findChildren<QLabel*>()) {
      if (shown->isVisible() && shown->text().startsWith(QLatin1String("No game"))) return shown->text();
    }
    return QString();
  };
  const auto ids = [&] {
    std::vector<std::string> kept;
    for (const GameRecord& g : history::HistoryStore(recorder_->path()).games()) kept.push_back(g.id);
    return kept;
  };
  const std::vector<std::string> kept = ids();
  ASSERT_EQ(kept.size(), 3u);

  // Each step deletes the newest game, the list's first, or none.
  const struct {
    bool chosen;
    bool byKey;
    QMessageBox::StandardButton answer;
    std::size_t left;
    bool asked;
  } steps[] = {{false, true, QMessageBox::Yes, 3, false},
               {true, true, QMessageBox::Cancel, 3, true},
               {true, true, QMessageBox::Yes, 2, true},
               {true, false, QMessageBox::Yes, 1, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << "games left " << step.left << (step.byKey ? " by key" : " by menu"));
    step.chosen ? view->selectRow(0) : view->clearSelection();
    // The box the step before asked from gave the keys back elsewhere.
    statistics->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(statistics));
    view->setFocus();
    EXPECT_EQ(analyse->isEnabled(), step.chosen);
    EXPECT_EQ(remove->isEnabled(), step.chosen);
    QString asked;
    QTimer::singleShot(0, statistics, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      asked = box->text();
      box->button(step.answer)->click();
    });
    if (step.byKey) {
      QTest::keyClick(view, Qt::Key_Delete);
    } else {
      remove->trigger();
    }
    QApplication::processEvents();
    ASSERT_TRUE(waitForTheGames(statistics));
    EXPECT_EQ(asked.startsWith(QLatin1String("Delete the game started ")), step.asked) << asked.toStdString();
    EXPECT_EQ(ids(), std::vector<std::string>(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(step.left)));
    EXPECT_EQ(view->model()->rowCount(), static_cast<int>(step.left));
    EXPECT_TRUE(sentence().isEmpty()) << sentence().toStdString();
  }

  // A period with no game, then no game at all.
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("aged"));
    db.setDatabaseName(recorder_->path());
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("UPDATE games SET started = '2020-01-01T00:00:00Z'")));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("aged"));
  statistics->refresh();
  ASSERT_TRUE(waitForTheGames(statistics));
  statistics->findChild<QComboBox*>()->setCurrentIndex(1);  // the last 30 days
  EXPECT_EQ(sentence(), "No game was played in this period.");
  EXPECT_FALSE(view->isVisible());
  EXPECT_FALSE(analyse->isEnabled());
  statistics->findChild<QComboBox*>()->setCurrentIndex(0);
  ASSERT_TRUE(analyse->isEnabled());
  EXPECT_EQ(statistics->deleteGame(0), "The game was deleted.");
  ASSERT_TRUE(waitForTheGames(statistics));
  EXPECT_EQ(sentence(), "No games yet: every game you play is kept here.");
  EXPECT_FALSE(analyse->isEnabled());
  EXPECT_FALSE(remove->isEnabled());
}

// After deleting the history and importing the same games, the points given
// away are analysed again, and an open practice follows the history.
TEST_F(Statistics, AfterDeletingAndImportingTheWindowsFollowTheHistory) {
  cacheDir_ = path(QStringLiteral("cache"));
  keepHistory(path(QStringLiteral("history.sqlite")));
  services_.typedNames = {QStringLiteral("Me")};
  playByMouse(13);
  StatisticsWindow* statistics = openStatistics();
  QAbstractItemModel* lost = table(statistics, QStringLiteral("Points given away per game"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return lost->rowCount() == 1; }, 60000));
  ASSERT_TRUE(statistics->exportGames(path(QStringLiteral("games.jsonl"))).startsWith(QLatin1String("Games exported")));
  PracticeWindow* practice = statistics->practise();
  ASSERT_TRUE(QTest::qWaitFor([&] { return practice->shown() != nullptr; }, 60000));

  statistics->deleteHistory();
  ASSERT_TRUE(waitForTheGames(statistics));
  EXPECT_EQ(lost->rowCount(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return practice->shown() == nullptr; }, 60000));
  statistics->importGames(path(QStringLiteral("games.jsonl")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return lost->rowCount() == 1; }, 60000));
}

// The analysis of a game opened from the list: its figures tie up to the
// final total, and the keys step through it.
TEST_F(Statistics, AGameFromTheListIsAnalysedStepByStep) {
  AnalysisWindow* analysis = analyseAWholeGame();
  ASSERT_NE(analysis, nullptr);
  const advisor::GameAnalysis& a = *analysis->analysis();
  EXPECT_EQ(a.total, state().total1);
  EXPECT_NEAR(a.total, a.expected - a.lost + a.luck, 1e-6);
  // One roll and one entry a turn.
  EXPECT_EQ(a.rolls.size(), 13u);
  EXPECT_EQ(a.choices.size(), 13u);

  auto* steps = analysis->findChild<QTableView*>();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(analysis->step(), 0);
  QTest::keyClick(steps, Qt::Key_Right);
  EXPECT_EQ(analysis->step(), 1);
  EXPECT_TRUE(steps->accessibleDescription().startsWith(QLatin1String("Turn 1, roll 1: ")))
      << steps->accessibleDescription().toStdString();
  QTest::keyClick(steps, Qt::Key_Right);
  EXPECT_TRUE(steps->accessibleDescription().startsWith(QLatin1String("Turn 1, after roll 1: you chose ")))
      << steps->accessibleDescription().toStdString();
  QTest::keyClick(steps, Qt::Key_End);
  EXPECT_EQ(analysis->step(), static_cast<int>(a.steps.size()) - 1);
  QTest::keyClick(steps, Qt::Key_Right);
  EXPECT_EQ(analysis->step(), static_cast<int>(a.steps.size()) - 1);
  QTest::keyClick(steps, Qt::Key_Home);
  EXPECT_EQ(analysis->step(), 0);
  EXPECT_EQ(steps->currentIndex().row(), 0);
}

// The advisor's command line, given the game as exported, finds what the
// analysis window shows: the same figures to the hundredth and the same grades.
TEST_F(Statistics, TheCommandLineReviewMatchesTheWindow) {
  AnalysisWindow* analysis = analyseAWholeGame();
  ASSERT_NE(analysis, nullptr);
  QString shown;
  for (const QLabel* label : analysis->findChildren<QLabel*>()) {
    if (label->text().startsWith(QLatin1String("Best play expects"))) shown = label->text();
  }

  const std::vector<GameRecord> games = history::HistoryStore(recorder_->path()).games();
  ASSERT_EQ(games.size(), 1U);
  QProcess review;
  review.start(QStringLiteral(KORVEX_ADVISOR_PROGRAM), {QStringLiteral("--review"), QStringLiteral("-")});
  ASSERT_TRUE(review.waitForStarted());
  review.write(QByteArray::fromStdString(history::toJson(games[0]) + "\n"));
  review.closeWriteChannel();
  ASSERT_TRUE(review.waitForFinished(120000));
  ASSERT_EQ(review.exitCode(), 0) << review.readAllStandardError().toStdString();
  const QJsonObject told = QJsonDocument::fromJson(review.readAllStandardOutput()).object();
  // The figures rounded to the hundredth, and the luck they leave: the line
  // adds up as shown, with no break inside.
  const auto hundredths = [&](const char* key) {
    return std::llround(told.value(QLatin1String(key)).toDouble() * 100);
  };
  const long long total = told.value(QLatin1String("total")).toInt();
  const long long luck = total * 100 - hundredths("expected") + hundredths("lost");
  EXPECT_NEAR(static_cast<double>(luck), told.value(QLatin1String("luck")).toDouble() * 100, 1.0);
  const auto shownHundredths = [](long long value) {
    return QString::number(static_cast<double>(value) / 100, 'f', 2);
  };
  const QString identity =
      QStringLiteral("Final total: %1\u00a0=\u00a0%2\u00a0\u2212\u00a0%3\u00a0%4\u00a0%5.")
          .arg(QString::number(total), shownHundredths(hundredths("expected")), shownHundredths(hundredths("lost")),
               luck >= 0 ? QStringLiteral("+") : QStringLiteral("\u2212"), shownHundredths(std::llabs(luck)));
  EXPECT_TRUE(shown.contains(identity)) << shown.toStdString() << "\n" << identity.toStdString();
  std::map<QString, int> graded;
  for (const auto& choice : told.value(QLatin1String("choices")).toArray()) {
    ++graded[choice.toObject().value(QLatin1String("grade")).toString()];
  }
  const QString grades = QStringLiteral("inaccuracies: %1, mistakes: %2, blunders: %3.")
                             .arg(graded[QStringLiteral("inaccuracy")])
                             .arg(graded[QStringLiteral("mistake")])
                             .arg(graded[QStringLiteral("blunder")]);
  EXPECT_TRUE(shown.contains(grades)) << shown.toStdString() << "\n" << grades.toStdString();
}

// Every chart stands on the window's base colour with its texts in the
// window's text colour, on a light desktop, a dark one, and one that turns
// dark while the window is open.
TEST_F(Statistics, ChartsTakeTheDesktopsColours) {
  const QPalette light = QApplication::palette();
  QPalette dark;
  for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(35, 35, 38)},
                                     {QPalette::WindowText, QColor(235, 235, 235)},
                                     {QPalette::Base, QColor(25, 25, 28)},
                                     {QPalette::Text, QColor(235, 235, 235)},
                                     {QPalette::Mid, QColor(90, 90, 95)},
                                     {QPalette::Highlight, QColor(60, 90, 150)}}) {
    dark.setColor(role, colour);
  }
  keepHistory(path(QStringLiteral("history.sqlite")));
  playByMouse(13);
  StatisticsWindow* statistics = openStatistics();
  const auto check = [&](const QPalette& palette, const char* what) {
    SCOPED_TRACE(what);
    const QList<QChartView*> views = statistics->findChildren<QChartView*>();
    ASSERT_EQ(views.size(), 3);
    for (QChartView* view : views) {
      const QChart* chart = view->chart();
      const QColor ground = chart->backgroundBrush().color();
      EXPECT_EQ(ground, palette.color(QPalette::Base));
      EXPECT_GT(std::abs(chart->titleBrush().color().lightness() - ground.lightness()), 150);
      for (const QAbstractAxis* axis : chart->axes()) {
        EXPECT_GT(std::abs(axis->labelsBrush().color().lightness() - ground.lightness()), 150);
      }
    }
  };
  check(light, "light");
  QApplication::setPalette(dark);
  QApplication::processEvents();
  check(dark, "turned dark while open");
  statistics->close();
  openStatistics();
  check(dark, "opened dark");
  QApplication::setPalette(light);
}

// Every point and bar of the charts is drawn whole inside the plot, those at
// the ends of the axes too: a total of 0, the first and the last game, and
// the tallest bar.
TEST_F(Statistics, ChartsDrawTheirOutermostPointsAndBarsWhole) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  services_.typedNames = {QStringLiteral("Nil"), QStringLiteral("Me")};
  for (int row = 0; row < kRows; ++row) scratch(shownCaption(static_cast<Row>(row)));
  ASSERT_EQ(state().total1, 0);
  chooseMenu("mnuFileItem_0");  // New Game
  playByMouse(13);
  StatisticsWindow* statistics = openStatistics();
  statistics->findChild<QTabWidget*>()->setCurrentIndex(1);  // the charts
  QApplication::processEvents();
  int drawn = 0;
  for (QChartView* view : statistics->findChildren<QChartView*>()) {
    if (!view->isVisible()) continue;
    SCOPED_TRACE(view->accessibleName().toStdString());
    QChart* chart = view->chart();
    const QRectF plot = chart->plotArea();
    for (QAbstractSeries* series : chart->series()) {
      if (auto* line = qobject_cast<QXYSeries*>(series)) {
        const qreal reach = line->pointsVisible() ? line->markerSize() / 2 : line->pen().widthF() / 2;
        for (const QPointF& point : line->points()) {
          const QPointF at = chart->mapToPosition(point, line);
          EXPECT_TRUE(plot.adjusted(reach, reach, -reach, -reach).contains(at))
              << point.x() << ", " << point.y() << " at " << at.x() << ", " << at.y();
          ++drawn;
        }
      }
      if (auto* bars = qobject_cast<QBarSeries*>(series)) {
        const QBarSet* games = bars->barSets().front();
        for (int bin = 0; bin < games->count(); ++bin) {
          if (games->at(bin) == 0) continue;
          // A bar stands on the axis; its border is a pixel wide.
          const QPointF topLeft = chart->mapToPosition(QPointF(bin - 0.5, games->at(bin)), bars);
          const QPointF bottomRight = chart->mapToPosition(QPointF(bin + 0.5, 0), bars);
          EXPECT_GE(topLeft.x(), plot.left() + 0.5) << "bin " << bin;
          EXPECT_LE(bottomRight.x(), plot.right() - 0.5) << "bin " << bin;
          EXPECT_GE(topLeft.y(), plot.top() + 0.5) << "bin " << bin;
          ++drawn;
        }
      }
    }
  }
  EXPECT_EQ(drawn, 2 + 2 + 2);
}

// A chart with nothing to show says so in its place; one with points tells
// the figures of the point or bar under the pointer.
TEST_F(Statistics, EmptyChartsSaySoAndOthersTellTheFigureUnderThePointer) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  const auto shown = [](StatisticsWindow* statistics, const char* chart) -> QString {
    for (QChartView* view : statistics->findChildren<QChartView*>()) {
      if (!view->accessibleName().startsWith(QLatin1String(chart))) continue;
      auto* pane = qobject_cast<QStackedWidget*>(view->parentWidget());
      if (pane == nullptr) return QStringLiteral("no pane");
      if (pane->currentWidget() == view) return QStringLiteral("chart");
      auto* sentence = qobject_cast<QLabel*>(pane->currentWidget());
      return sentence != nullptr ? sentence->text() : QStringLiteral("nothing");
    }
    return QStringLiteral("no chart");
  };
  const QString noGame = QStringLiteral("No finished game in this period: the chart shows once one is finished.");
  const QString noAnalysis = QStringLiteral(
      "No finished game of this period is analysed yet: the chart shows the points given away once one is.");
  const struct {
    const char* chart;
    QString empty;
    QString afterAGame;
  } charts[] = {{"Chart of totals;", noGame, QStringLiteral("chart")},
                {"Chart of totals over time", noGame, QStringLiteral("chart")},
                {"Chart of the points given away", noAnalysis, noAnalysis}};
  StatisticsWindow* statistics = openStatistics();
  for (const auto& c : charts) EXPECT_EQ(shown(statistics, c.chart), c.empty) << c.chart;

  services_.typedNames = {QStringLiteral("Me")};
  playByMouse(13);
  statistics->refresh();
  ASSERT_TRUE(waitForTheGames(statistics));
  for (const auto& c : charts) EXPECT_EQ(shown(statistics, c.chart), c.afterAGame) << c.chart;

  // The pointer on the game's bar and on its point of the totals over time.
  const int total = state().total1;
  const int bin = total / 10;
  statistics->findChild<QTabWidget*>()->setCurrentIndex(1);  // the charts
  const struct {
    const char* chart;
    QPointF value;  // under the pointer
    QString tip;
  } pointed[] = {
      {"Chart of totals;", QPointF(bin, 0.5), QStringLiteral("Totals %1-%2, games: 1").arg(bin * 10).arg(bin * 10 + 9)},
      {"Chart of totals over time", QPointF(1, total), QStringLiteral("Game 1, Total: %1").arg(total)}};
  for (const auto& p : pointed) {
    for (QChartView* view : statistics->findChildren<QChartView*>()) {
      if (!view->accessibleName().startsWith(QLatin1String(p.chart))) continue;
      QChart* chart = view->chart();
      EXPECT_EQ(tipAt(view, chart->mapToPosition(p.value, chart->series().front())), p.tip) << p.chart;
    }
  }
}

// The list shows when each game was started as the player's language writes
// a time, and sorts the games by it, not by its text.
TEST_F(Statistics, StartTimesFollowTheLanguageAndSortAsTimes) {
  const QByteArray zone = qgetenv("TZ");
  qputenv("TZ", "UTC");
  tzset();
  const struct {
    const char* locale;
    const char* newer;
    const char* older;
  } languages[] = {{"de_DE", "02.01.27 09:05", "15.12.26 18:30"}, {"fr_FR", "02/01/2027 09:05", "15/12/2026 18:30"}};
  for (const auto& l : languages) {
    SCOPED_TRACE(l.locale);
    window_.reset();
    std::optional<Language> language;
    language.emplace(QStringLiteral(KORVEX_RUNTIME_DIR), QLocale(QString::fromLatin1(l.locale)));
    keepHistory(path(QStringLiteral("%1.sqlite").arg(QString::fromLatin1(l.locale))));
    // The older game's date reads as the later text.
    for (const char* started : {"2026-12-15T18:30:00Z", "2027-01-02T09:05:00Z"}) {
      GameRecord game{.id = started, .started = started, .ended = started};
      ASSERT_TRUE(history::HistoryStore(recorder_->path()).save(game));
    }
    StatisticsWindow* statistics = openStatistics();
    QTableView* list = nullptr;
    for (QTableView* view : statistics->findChildren<QTableView*>()) {
      if (view->isSortingEnabled()) list = view;  // the list of games alone sorts
    }
    ASSERT_NE(list, nullptr);
    QAbstractItemModel* games = list->model();
    ASSERT_EQ(games->rowCount(), 2);
    const auto text = [&](int row) {
      const QModelIndex at = games->index(row, 0);
      return static_cast<QStyledItemDelegate*>(list->itemDelegateForIndex(at))->displayText(at.data(), list->locale());
    };
    EXPECT_EQ(text(0), QString::fromUtf8(l.newer));
    EXPECT_EQ(text(1), QString::fromUtf8(l.older));
    list->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(text(0), QString::fromUtf8(l.older));
    EXPECT_EQ(games->index(0, 0).data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(l.older));
    window_.reset();
  }
  if (zone.isNull()) {
    qunsetenv("TZ");
  } else {
    qputenv("TZ", zone);
  }
  tzset();
}

// A finished game of five aces rolled once a turn, entered row by row, with
// `opponents` beside it.
GameRecord fiveAcesGame(const char* id, const char* started, std::vector<OpponentResult> opponents) {
  GameRecord g{.id = id, .started = started, .ended = started, .finished = true};
  rules::Card card{};
  for (int row = 0; row < kRows; ++row) {
    const rules::Dice aces{1, 1, 1, 1, 1};
    const int points = rules::points(static_cast<Row>(row), rules::countFaces(aces));
    g.turns.push_back({.rolls = {aces}, .entry = static_cast<Row>(row), .points = points});
    card[static_cast<std::size_t>(row)] = points;
  }
  g.total = rules::grandTotal(card);
  g.bonus = rules::bonus(rules::upperSum(card));
  g.opponents = std::move(opponents);
  return g;
}

// A game against the computer shows in the list with its computer players
// and the player's place among all; the summary gives, for each level, the
// share of its players the player beat beside the games won, tied and lost.
TEST_F(Statistics, GamesAgainstTheComputerShowTheirPlayersAndPlace) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  const int total = fiveAcesGame("x", "2026-01-01T00:00:00Z", {}).total;
  QFile file(path(QStringLiteral("games.jsonl")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (const GameRecord& g :
       {fiveAcesGame("first", "2026-03-01T10:00:00Z",
                     {{"Ada", "good", total + 25}, {"Zoë \"the bold\"", "perfect", total}, {"Ben", "good", 60}}),
        fiveAcesGame("alone", "2026-03-02T10:00:00Z", {}),
        fiveAcesGame("last", "2026-03-03T10:00:00Z", {{"Cy", "perfect", total - 1}})}) {
    file.write(QByteArray::fromStdString(history::toJson(g) + "\n"));
  }
  file.close();
  StatisticsWindow* statistics = openStatistics();
  ASSERT_TRUE(statistics->importGames(file.fileName()).startsWith(QLatin1String("Games added: 3;")));
  ASSERT_TRUE(waitForTheGames(statistics));

  QAbstractItemModel* list = table(statistics, QStringLiteral("Games, newest first"));
  ASSERT_EQ(list->rowCount(), 3);
  const QStringList headers{list->headerData(4, Qt::Horizontal).toString(),
                            list->headerData(5, Qt::Horizontal).toString()};
  EXPECT_EQ(headers.join(u'|'), QStringLiteral("Computer players|Your place"));
  const std::array<std::array<QString, 2>, 3> shown{{
      {QStringLiteral("Cy (Perfect): %1").arg(total - 1), QStringLiteral("1 of 2")},
      {QString(), QString()},
      {QStringLiteral("Ada (Good): %1, Zoë \"the bold\" (Perfect): %2, Ben (Good): 60").arg(total + 25).arg(total),
       QStringLiteral("2 of 4")},
  }};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(cell(list, row, 4), shown[static_cast<std::size_t>(row)][0]) << row;
    EXPECT_EQ(cell(list, row, 5), shown[static_cast<std::size_t>(row)][1]) << row;
  }

  QAbstractItemModel* levels = table(statistics, QStringLiteral("Against the computer"));
  ASSERT_EQ(levels->rowCount(), 2);
  EXPECT_EQ(levels->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Win rate (%)"));
  QStringList rows;
  for (int row = 0; row < 2; ++row) {
    QStringList cells;
    for (int column = 0; column < 6; ++column) cells << cell(levels, row, column);
    rows << cells.join(u' ');
  }
  // Good: Ben beaten, Ada not; Perfect: Cy beaten, Zoë tied.
  EXPECT_EQ(rows.join(u'|'), QStringLiteral("Good 2 1 0 1 50.0|Perfect 2 1 1 0 50.0"));
}

// Whether this process holds a lock on `file`, by the kernel's table of
// file locks.
bool lockedHere(const QString& file) {
  struct stat st {};
  if (::stat(QFile::encodeName(file).constData(), &st) != 0) return false;
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return false;
  // "1: POSIX  ADVISORY  READ 4242 08:01:123456 128 128": pid, then device and inode.
  const QString self = QString::number(QCoreApplication::applicationPid());
  const QString inode = QStringLiteral(":%1").arg(st.st_ino);
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const QStringList fields = QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
    if (fields.size() > 5 && fields[4] == self && fields[5].endsWith(inode)) return true;
  }
  return false;
}

// Another program beside the game, with the statistics open: the game keeps
// its locks, so the other never takes the log for unused and deletes it.
TEST_F(Statistics, AnotherProgramBesideTheOpenWindowsLeavesTheGamesLog) {
  const QString history = path(QStringLiteral("data/kor-vex/history.sqlite"));
  keepHistory(history);
  playByMouse(1);
  roll();
  recorder_->flush();
  ASSERT_TRUE(lockedHere(history));
  openStatistics();
  recorder_->flush();
  EXPECT_TRUE(lockedHere(history));

  QProcess exporter;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
  exporter.setProcessEnvironment(environment);
  exporter.start(QStringLiteral(KORVEX_PROGRAM), {QStringLiteral("--export-history"), path(QStringLiteral("x.jsonl"))});
  ASSERT_TRUE(exporter.waitForFinished(60000));
  ASSERT_EQ(exporter.exitCode(), 0) << exporter.readAllStandardError().toStdString();
  QFile exported(path(QStringLiteral("x.jsonl")));
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  EXPECT_EQ(exported.readAll().count('\n'), 1);
  for (const char* log : {"-wal", "-shm"}) EXPECT_TRUE(QFileInfo::exists(history + QLatin1String(log))) << log;

  // Nor does the window export over the history or import from it.
  StatisticsWindow* statistics = window().findChild<StatisticsWindow*>(QStringLiteral("statistics"));
  ASSERT_NE(statistics, nullptr);
  EXPECT_TRUE(statistics->exportGames(history).endsWith(
      QLatin1String("it is the history itself, which only the game reads and writes")));
  EXPECT_TRUE(statistics->importGames(history).endsWith(
      QLatin1String("it is the history itself, which only the game reads and writes")));

  // The game's next write lands where a new connection reads it.
  click(label(kCaptionLabels[12]));
  recorder_->flush();
  ASSERT_FALSE(recorder_->problem()) << recorder_->problem()->toStdString();
  {
    history::HistoryStore other(history);
    const std::vector<GameRecord> games = other.games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].turns.size(), 2u);
  }
  QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
  check.setDatabaseName(history);
  ASSERT_TRUE(check.open());
  QSqlQuery integrity(check);
  ASSERT_TRUE(integrity.exec(QStringLiteral("PRAGMA integrity_check")) && integrity.next());
  EXPECT_EQ(integrity.value(0).toString(), "ok");
}

TEST_F(Statistics, AHistoryThatCannotBeKeptLeavesTheGameAsItWas) {
  QFile blocker(path(QStringLiteral("blocked")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  keepHistory(path(QStringLiteral("blocked/history.sqlite")));
  services_.typedNames = {QStringLiteral("Still")};
  playByMouse(13);
  EXPECT_EQ(label("nme1")->text(), "Still");
  EXPECT_TRUE(services_.boxes.empty());
  recorder_->flush();
  ASSERT_TRUE(recorder_->problem());

  StatisticsWindow* statistics = openStatistics();
  bool told = false;
  for (QLabel* shown : statistics->findChildren<QLabel*>()) {
    told = told || (shown->isVisible() && shown->text().startsWith(QLatin1String("Your games cannot be kept: ")));
  }
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace korvex::test
