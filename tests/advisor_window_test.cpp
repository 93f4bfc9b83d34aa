// The advisor's window beside the game: off in every freshly built window,
// opened and closed by its Options item, following a played turn.
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <array>
#include <cmath>
#include <map>

#include "fixture.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/advisor/choicetext.h"
#include "ui/analysis/analysiswindow.h"
#include "ui/language.h"

namespace korvex::test {
namespace {

class AdvisorTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    runtime_->cacheDir = path(QStringLiteral("cache"));
  }
  QAction* item() { return menuItem("mnuOptionsItem_2"); }
  AdvisorWindow* advisor() { return window().findChild<AdvisorWindow*>(QStringLiteral("advisorWindow")); }
  // Scratches every row but Chance, which ends a game whose Chance is entered.
  void scratchTheRest() {
    for (const char* row : {"Aces", "Dueces", "Threes", "Fours", "Fives", "Sixes", "3 of a Kind", "4 of a Kind",
                            "Full House", "Small Straight", "Large Straight", "Kor-Vex"}) {
      scratch(QString::fromLatin1(row));
    }
  }
  QString text(const char* name) { return advisor()->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
  QTreeWidget* lines() { return advisor()->findChild<QTreeWidget*>(QStringLiteral("choices")); }
  QStringList line(int row) {
    const QTreeWidgetItem* item = lines()->topLevelItem(row);
    return item == nullptr ? QStringList() : QStringList{item->text(0), item->text(1)};
  }
  std::string spoken() {
    QApplication::processEvents();
    return accessibleName(window().findChild<QWidget*>(QStringLiteral("announcer"))).toStdString();
  }
};

TEST_F(AdvisorTest, OffAtTheStartAndOpenAcrossNewGame) {
  EXPECT_TRUE(item()->isCheckable());
  EXPECT_FALSE(item()->isChecked());
  EXPECT_EQ(item()->text(), QStringLiteral("Advisor"));
  EXPECT_EQ(advisor(), nullptr);

  chooseMenu("mnuOptionsItem_2");
  EXPECT_TRUE(item()->isChecked());
  ASSERT_NE(advisor(), nullptr);
  EXPECT_TRUE(advisor()->isVisible());

  chooseMenu("mnuFileItem_0");
  EXPECT_TRUE(item()->isChecked());
  EXPECT_TRUE(advisor()->isVisible());
  chooseMenu("mnuOptionsItem_2");
  chooseMenu("mnuFileItem_0");
  EXPECT_FALSE(item()->isChecked());
  EXPECT_FALSE(advisor()->isVisible());

  restartProgram();
  EXPECT_FALSE(item()->isChecked());
  EXPECT_EQ(advisor(), nullptr);
}

TEST_F(AdvisorTest, ClosingItsWindowClearsTheCheckMark) {
  chooseMenu("mnuOptionsItem_2");
  ASSERT_TRUE(advisor()->close());
  EXPECT_FALSE(item()->isChecked());
  chooseMenu("mnuOptionsItem_2");
  EXPECT_TRUE(advisor()->isVisible());
}

TEST_F(AdvisorTest, FollowsATurnAndPricesAPoorEntry) {
  chooseMenu("mnuOptionsItem_2");
  EXPECT_TRUE(text("advice").contains(QStringLiteral("Working out the best play")));
  // The whole table is worked out on a worker thread; the game goes on.
  QTRY_VERIFY_WITH_TIMEOUT(advisor()->ready(), 120000);
  EXPECT_TRUE(text("advice").startsWith(QStringLiteral("Expected final score with best play: 259.3")));

  rollTo({6, 6, 6, 6, 6});
  EXPECT_TRUE(text("advice").contains(QStringLiteral("<b>Best move:</b> enter Kor-Vex for 50")));
  EXPECT_EQ(line(0).front(), QStringLiteral("enter Kor-Vex for 50"));
  // The new best move is said after the roll's own sentence.
  EXPECT_TRUE(spoken().ends_with(". Advisor: enter Kor-Vex for 50.")) << spoken();
  click(label("lblChance"));
  ASSERT_EQ(label("lblChancev")->text(), QStringLiteral("30"));
  const QString choice = text("lastChoice");
  EXPECT_TRUE(choice.startsWith(QStringLiteral("Your last choice, enter Chance for 30, cost ")))
      << choice.toStdString();
  EXPECT_TRUE(choice.endsWith(QStringLiteral("points against the best, enter Kor-Vex for 50.")))
      << choice.toStdString();
  EXPECT_FALSE(choice.contains(QStringLiteral("cost 0.0")));
  // The table is kept in the cache folder for the next run.
  EXPECT_FALSE(QDir(path(QStringLiteral("cache"))).isEmpty());

  // The review tells what the costliest turn should have done.
  scratchTheRest();
  EXPECT_TRUE(text("advice").contains(QStringLiteral("Review of the game")));
  EXPECT_EQ(line(0), (QStringList{QStringLiteral("Your final total"), QStringLiteral("30")}));
  EXPECT_EQ(
      line(4).front(),
      QStringLiteral("Turn 1, after roll 2: you chose to enter Chance for 30; the best was to enter Kor-Vex for 50"));
  // Without a history there is no record to analyse.
  EXPECT_FALSE(advisor()->findChild<QPushButton*>(QStringLiteral("analyseGame"))->isVisible());
}

// The review's button, reached by Tab, opens the analysis of the game just played.
TEST_F(AdvisorTest, TheReviewOpensTheAnalysisOfTheGameJustPlayed) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  runtime_->cacheDir = path(QStringLiteral("cache"));
  chooseMenu("mnuOptionsItem_2");
  QTRY_VERIFY_WITH_TIMEOUT(advisor()->ready(), 120000);
  auto* analyse = advisor()->findChild<QPushButton*>(QStringLiteral("analyseGame"));
  ASSERT_NE(analyse, nullptr);
  rollTo({6, 6, 6, 6, 6});
  click(label("lblChance"));
  EXPECT_FALSE(analyse->isVisible());
  scratchTheRest();
  ASSERT_TRUE(analyse->isVisible());
  EXPECT_TRUE(analyse->focusPolicy() & Qt::TabFocus);
  analyse->setFocus();
  QTest::keyClick(analyse, Qt::Key_Space);
  auto* analysis = window().findChild<AnalysisWindow*>(QStringLiteral("analysis"));
  ASSERT_NE(analysis, nullptr);
  EXPECT_TRUE(analysis->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return analysis->analysis().has_value(); }, 60000));
  const advisor::GameAnalysis& a = *analysis->analysis();
  EXPECT_EQ(a.total, 30);
  ASSERT_EQ(a.choices.size(), 13u);
  EXPECT_EQ(a.choices.front().chosen.row, kChance);
  EXPECT_EQ(a.choices.front().best.row, kKorvex);
}

// A game played with the advisor's window closed gets no review made of
// the game before it; one played with it open across New Game does.
TEST_F(AdvisorTest, TheReviewIsOfTheGameItFollowed) {
  chooseMenu("mnuOptionsItem_2");
  QTRY_VERIFY_WITH_TIMEOUT(advisor()->ready(), 120000);
  rollTo({6, 6, 6, 6, 6});
  click(label("lblChance"));
  scratchTheRest();
  ASSERT_EQ(text("advice"), AdvisorWindow::tr("<b>Review of the game</b>"));
  chooseMenu("mnuFileItem_0");
  rollTo({1, 2, 3, 4, 5});
  click(label("lblChance"));
  scratchTheRest();
  EXPECT_EQ(text("advice"), AdvisorWindow::tr("<b>Review of the game</b>"));
  EXPECT_EQ(line(0), (QStringList{QStringLiteral("Your final total"), QStringLiteral("15")}));
  chooseMenu("mnuOptionsItem_2");
  chooseMenu("mnuFileItem_0");
  ASSERT_FALSE(advisor()->isVisible());
  rollTo({1, 2, 3, 4, 5});
  click(label("lblChance"));
  scratchTheRest();
  chooseMenu("mnuOptionsItem_2");
  EXPECT_EQ(text("advice"),
            AdvisorWindow::tr("The advisor did not follow this whole game, so it gives no review of it."));
  EXPECT_EQ(lines()->topLevelItemCount(), 0);
}

// The options are a table that Tab reaches and the arrow keys walk, every
// line of it shown whatever the font size, with no scroll bar to find.
TEST_F(AdvisorTest, OptionsAreATableTheKeyboardReadsAtAnyFontSize) {
  chooseMenu("mnuOptionsItem_2");
  QTRY_VERIFY_WITH_TIMEOUT(advisor()->ready(), 120000);
  rollTo({2, 3, 3, 5, 6});
  for (const int points : {9, 30}) {
    SCOPED_TRACE(points);
    QFont font = advisor()->font();
    font.setPointSize(points);
    advisor()->setFont(font);
    ASSERT_EQ(lines()->topLevelItemCount(), 5);
    for (int row = 0; row < 5; ++row) {
      const QRect shown = lines()->visualItemRect(lines()->topLevelItem(row));
      EXPECT_TRUE(lines()->viewport()->rect().contains(shown)) << row;
      EXPECT_GE(shown.width(), lines()->fontMetrics().horizontalAdvance(line(row).front())) << row;
    }
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(lines())->role(), QAccessible::Tree);
  EXPECT_TRUE(lines()->focusPolicy() & Qt::TabFocus);
  lines()->setFocus();
  QTest::keyClick(lines(), Qt::Key_Down);
  EXPECT_EQ(lines()->currentItem(), lines()->topLevelItem(1));
}

// From its opening, while the best play is still being worked out, the
// window is as wide as a title bar needs for its title and as the headings
// of its table of options, in every language and at a larger font.
TEST_F(AdvisorTest, OpensWideEnoughForItsTitleAndItsTable) {
  const struct Restore {
    QFont desktop = QApplication::font();
    ~Restore() { QApplication::setFont(desktop); }
  } restore;
  const QFont& desktop = restore.desktop;
  cacheDir_ = path(QStringLiteral("cache"));
  for (const char* locale : {"C", "de_DE", "fr_FR"}) {
    for (const double scale : {1.0, 1.5}) {
      SCOPED_TRACE(std::string(locale) + " at " + std::to_string(scale));
      QFont font = desktop;
      font.setPointSizeF(desktop.pointSizeF() * scale);
      QApplication::setFont(font);
      window_.reset();
      const Language language(QStringLiteral(KORVEX_RUNTIME_DIR), QLocale(QString::fromLatin1(locale)));
      restartProgram();
      chooseMenu("mnuOptionsItem_2");
      ASSERT_FALSE(advisor()->ready());
      QApplication::processEvents();
      // A title bar holds the window's icon and three buttons beside the
      // title, which it writes in bold; each button is about a line wide.
      QFont bold = advisor()->font();
      bold.setBold(true);
      const QFontMetrics title(bold);
      EXPECT_GE(advisor()->width(), title.horizontalAdvance(advisor()->windowTitle()) + 4 * title.height());
      QTreeWidget table;
      table.setFont(lines()->font());
      table.setHeaderLabels({AdvisorWindow::tr("Move"), AdvisorWindow::tr("Expected final score")});
      EXPECT_GE(advisor()->width(), table.header()->sectionSizeHint(0) + table.header()->sectionSizeHint(1));
      window_.reset();
    }
  }
}

// Counts the events that wake the program while nothing happens: timers,
// paints and layout or size requests, by the object's class and the event.
struct Wakeups : QObject {
  std::map<QString, int> seen;
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Timer:
      case QEvent::Paint:
      case QEvent::UpdateRequest:
      case QEvent::LayoutRequest:
      case QEvent::Resize:
      case QEvent::Move:
        ++seen[QStringLiteral("%1 %2 %3")
                   .arg(QString::fromLatin1(watched->metaObject()->className()), watched->objectName())
                   .arg(event->type())];
        break;
      default:
        break;
    }
    return false;
  }
};

// With the advisor's window open, a game left alone wakes nothing: no timer,
// no repaint, no layout pass, whatever the window last showed.
TEST_F(AdvisorTest, IdleWindowWakesNothing) {
  chooseMenu("mnuOptionsItem_2");
  QTRY_VERIFY_WITH_TIMEOUT(advisor()->ready(), 120000);
  const auto* animation = window().findChild<QTimer*>();
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"turn start", [] {}},
      {"after a roll",
       [this] {
         rollTo({2, 3, 3, 5, 6});
       }},
      {"after an entry", [this] { click(label("lblChance")); }},
      {"review", [this] { scratchTheRest(); }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    QTRY_VERIFY(!animation->isActive());
    // What the step itself set going settles first.
    QTest::qWait(200);
    Wakeups wakeups;
    QCoreApplication::instance()->installEventFilter(&wakeups);
    QTest::qWait(1000);
    QCoreApplication::instance()->removeEventFilter(&wakeups);
    for (const auto& [which, count] : wakeups.seen) ADD_FAILURE() << which.toStdString() << ": " << count;
  }
}

constexpr double kBestPlayFromEmpty = 259.343215;

// Figures whose parts, each rounded on its own, miss the total by a tenth:
// the review's add up as shown in every language, its luck a tenth at most
// from the luck's own rounding.
TEST(AdvisorReview, ItsFiguresAddUpAsShownInEveryLanguage) {
  const struct {
    int total;
    double lost;
  } cases[] = {{180, 57.46}, {132, 65.36}, {300, 3.46}};
  for (const char* locale : {"C", "en_US", "de_DE", "fr_FR"}) {
    const Language language(QStringLiteral(KORVEX_RUNTIME_DIR), QLocale(QString::fromLatin1(locale)));
    for (const auto& c : cases) {
      const advisor::Review review{.total = c.total,
                                   .expected = kBestPlayFromEmpty,
                                   .lost = c.lost,
                                   .luck = c.total - kBestPlayFromEmpty + c.lost,
                                   .decisions = 20,
                                   .costliestTurns = {}};
      const std::vector<QStringList> lines = AdvisorWindow::reviewLines(review);
      ASSERT_EQ(lines.size(), 4U);
      std::array<long long, 4> tenths{};
      QString told;
      for (std::size_t n = 0; n < tenths.size(); ++n) {
        bool read = false;
        tenths[n] = std::llround(QLocale().toDouble(lines[n][1], &read) * 10);
        ASSERT_TRUE(read) << lines[n][1].toStdString();
        told += lines[n][1] + QLatin1Char(' ');
      }
      SCOPED_TRACE(std::string(locale) + ": " + told.toStdString());
      EXPECT_EQ(tenths[0], tenths[1] - tenths[2] + tenths[3]);
      EXPECT_LE(std::llabs(tenths[3] - std::llround(review.luck * 10)), 1);
    }
  }
}

// Each choice of a costly turn that gave points away is named with what it cost.
TEST(AdvisorReview, NamesEachCostlyChoiceOfATurnWithItsCost) {
  const auto hold = [](Held held) { return advisor::Option{.kind = advisor::Option::Kind::kHold, .held = held}; };
  const auto enter = [](Row row, int points) { return advisor::Option{.row = row, .points = points}; };
  const advisor::CostlyTurn turn{.turn = 10,
                                 .cost = 15.74,
                                 .choices = {
                                     {.turn = 10,
                                      .from = {.rolls = 1, .dice = {5, 2, 5, 1, 3}},
                                      .chosen = hold({true, true, false, false, false}),
                                      .best = hold({true, false, true, false, false}),
                                      .cost = 7.44},
                                     {.turn = 10,
                                      .from = {.rolls = 2, .dice = {5, 4, 6, 6, 1}},
                                      .chosen = hold({true, false, false, false, false}),
                                      .best = hold({false, false, true, true, false}),
                                      .cost = 5.86},
                                     {.turn = 10,
                                      .from = {.rolls = 3, .dice = {5, 5, 6, 2, 1}},
                                      .chosen = enter(kFives, 10),
                                      .best = enter(kChance, 19),
                                      .cost = 2.44},
                                 }};
  const advisor::Review review{.total = 200, .expected = kBestPlayFromEmpty, .costliestTurns = {turn}};
  const std::vector<QStringList> lines = AdvisorWindow::reviewLines(review);
  ASSERT_EQ(lines.size(), 4 + turn.choices.size());
  for (std::size_t n = 0; n < turn.choices.size(); ++n) {
    const advisor::Decision& choice = turn.choices[n];
    const QStringList& line = lines[4 + n];
    SCOPED_TRACE(line.join(QLatin1Char('|')).toStdString());
    EXPECT_TRUE(line[0].startsWith(QStringLiteral("Turn 10, after roll %1: ").arg(choice.from.rolls)));
    EXPECT_TRUE(line[0].contains(choiceText(choice.chosen, choice.from.dice)));
    EXPECT_TRUE(line[0].contains(choiceText(choice.best, choice.from.dice)));
    EXPECT_EQ(line[1], QLocale().toString(choice.cost, 'f', 1));
  }
}

}  // namespace
}  // namespace korvex::test
