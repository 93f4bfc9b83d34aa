// The analysis of one recorded game: its words for a choice are those of the
// advisor and the practice, its line and its table name the same figures,
// and its graph tells the figure of a point under the pointer.
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "advisor/advisors.h"
#include "fixture.h"
#include "ui/advisor/choicetext.h"
#include "ui/analysis/analysiswindow.h"

namespace korvex::test {
namespace {

class AnalysisWindowTest : public ::testing::Test {
 protected:
  // One folder of best play for every test here: it is worked out once.
  static QString cache() {
    static const QTemporaryDir folder;
    return folder.path();
  }

  // Sixes filled with 0 by a click where the dice have no six, 4 of a Kind
  // scratched from the list, three sixes kept and entered as Chance where
  // Kor-Vex takes 50, and each later turn one roll into the next open row.
  static GameRecord game() {
    GameRecord g{.id = "words", .started = "2026-12-01T10:00:00Z", .ended = "2026-12-01T10:10:00Z"};
    g.finished = true;
    g.turns.push_back({{{1, 2, 3, 4, 5}}, {}, kSixes, false, 0});
    g.turns.push_back({{{1, 1, 2, 3, 5}}, {}, kFourKind, true, 0});
    g.turns.push_back({{{6, 6, 6, 2, 3}, {6, 6, 6, 6, 6}}, {{true, true, true, false, false}}, kChance, false, 30});
    const rules::Dice dice = {2, 3, 3, 5, 6};
    for (const Row row : {kAces, kDueces, kThrees, kFours, kFives, kThreeKind, kFullHouse, kSmall, kLarge, kKorvex}) {
      g.turns.push_back({{dice}, {}, row, false, rules::points(row, rules::countFaces(dice))});
    }
    return g;
  }

  void SetUp() override {
    window_.analyse(game());
    window_.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.analysis().has_value(); }, 300000));
    steps_ = window_.findChild<QTableView*>()->model();
  }

  QString cell(int row, int column) const { return steps_->data(steps_->index(row, column)).toString(); }
  // The table's row of the choice made in `turn` after `roll` rolls.
  int choiceRow(int turn, int roll) const {
    const advisor::GameAnalysis& a = *window_.analysis();
    for (std::size_t n = 0; n < a.steps.size(); ++n) {
      const advisor::Step& s = a.steps[n];
      if (s.kind == advisor::Step::Kind::kChoice && a.choices[s.index].turn == turn &&
          a.choices[s.index].roll == roll) {
        return static_cast<int>(n);
      }
    }
    ADD_FAILURE() << "no choice in turn " << turn << " after roll " << roll;
    return 0;
  }

  AnalysisWindow window_{cache(), QString(), nullptr};
  QAbstractItemModel* steps_ = nullptr;
};

constexpr int kChoiceMade = 3;
constexpr int kBestChoice = 4;
constexpr int kExpected = 8;

// A 0 entered is a scratch whichever way it was made, as the advisor says it.
TEST_F(AnalysisWindowTest, AChoiceIsWordedAsTheAdvisorWordsIt) {
  const struct {
    int turn;
    int roll;
    const char* made;
  } cases[] = {{1, 1, "scratch Sixes"},
               {2, 1, "scratch 4 of a Kind"},
               {3, 1, "keep 6 6 6 and roll the rest"},
               {3, 2, "enter Chance for 30"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.made);
    const int row = choiceRow(c.turn, c.roll);
    EXPECT_EQ(cell(row, kChoiceMade), QString::fromLatin1(c.made));
    const advisor::Choice& choice = window_.analysis()->choices[window_.analysis()->steps[row].index];
    EXPECT_EQ(cell(row, kChoiceMade), choiceText(choice.chosen, choice.from.dice));
  }
  EXPECT_EQ(cell(choiceRow(3, 2), kBestChoice), QStringLiteral("enter Kor-Vex for 50"));
}

// The line under the graph gives a choice's expected final score as the
// table's last column does, and the best choice's as that plus the cost.
TEST_F(AnalysisWindowTest, TheLineAndTheTableNameTheSameFigures) {
  const advisor::GameAnalysis& a = *window_.analysis();
  int costly = 0;
  for (std::size_t n = 0; n < a.steps.size(); ++n) {
    if (a.steps[n].kind != advisor::Step::Kind::kChoice) continue;
    const auto row = static_cast<int>(n);
    window_.showStep(row);
    const QString said = window_.findChild<QTableView*>()->accessibleDescription();
    SCOPED_TRACE(said.toStdString());
    EXPECT_NE(said.indexOf(QStringLiteral("you chose to %1, expected final score %2.")
                               .arg(cell(row, kChoiceMade), cell(row, kExpected))),
              -1);
    const advisor::Choice& c = a.choices[a.steps[n].index];
    if (c.cost > 0.0) {
      ++costly;
      EXPECT_NE(
          said.indexOf(QStringLiteral("The best was to %1, expected final score %2;")
                           .arg(cell(row, kBestChoice), QLocale().toString(a.steps[n].expected + c.cost, 'f', 1))),
          -1);
    }
  }
  EXPECT_GT(costly, 0);
}

// The pointer on the graph's line or a mark shows the step and its figure,
// as the table has them, and the mark's name; off the graph, nothing.
TEST_F(AnalysisWindowTest, HoveringAPointTellsItsFigure) {
  auto* graph = window_.findChild<QChartView*>();
  auto* line = qobject_cast<QLineSeries*>(graph->chart()->series().front());
  ASSERT_NE(line, nullptr);
  const int blunder = choiceRow(3, 2);
  const advisor::GameAnalysis& a = *window_.analysis();
  int unmarked = 1;
  while (a.steps[static_cast<std::size_t>(unmarked)].kind != advisor::Step::Kind::kChoice ||
         a.choices[a.steps[static_cast<std::size_t>(unmarked)].index].grade != advisor::Grade::kNone) {
    ++unmarked;
  }
  const struct {
    int step;
    const char* mark;  // drawn over the line there, if any
  } points[] = {{0, "This step"}, {5, "Lucky roll"}, {unmarked, nullptr}, {blunder, "Blunder"}};
  for (const auto& p : points) {
    const QString figure = cell(p.step, kExpected);
    EXPECT_EQ(
        tipAt(graph, graph->chart()->mapToPosition(line->at(p.step), line)),
        p.mark == nullptr
            ? QStringLiteral("Step %1: expected final score %2").arg(p.step).arg(figure)
            : QStringLiteral("Step %1, %2: expected final score %3").arg(p.step).arg(QLatin1String(p.mark), figure));
  }
  QTest::mouseMove(window_.findChild<QTableView*>()->viewport());
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// The first worker to ask for best play is held, stop or no stop, until the
// test lets it go; the second is held until the first has let go of what it
// got, so that whatever the first posts comes before the second's result.
struct HeldBestPlay {
  std::mutex mutex;
  std::condition_variable changed;
  int asked = 0;
  bool firstWaiting = false;
  bool firstLetGo = false;  // by the test
  bool firstStopped = false;
  bool firstDone = false;  // it let go of its advisor

  AnalysisWindow::BestPlay source(const QString& folder) {
    return [this, advisors = advisor::Advisors::in(folder.toStdString())](const rules::Parameters& rules,
                                                                          const std::stop_token& stop) {
      const std::shared_ptr<const advisor::Advisor> advisor = advisors->forRules(rules, stop);
      std::unique_lock lock(mutex);
      if (asked++ > 0) {
        changed.wait_for(lock, std::chrono::seconds(30), [&] { return firstDone; });
        return advisor;
      }
      firstWaiting = true;
      changed.notify_all();
      // Long enough for a window that waits for the worker to be caught at it.
      changed.wait_for(lock, std::chrono::seconds(10), [&] { return firstLetGo; });
      firstWaiting = false;
      firstStopped = stop.stop_requested();
      return std::shared_ptr<const advisor::Advisor>(advisor.get(), [this, advisor](const advisor::Advisor*) {
        const std::scoped_lock done(mutex);
        firstDone = true;
        changed.notify_all();
      });
    };
  }
  bool firstIsWaiting() {
    const std::scoped_lock lock(mutex);
    return firstWaiting;
  }
  void letFirstGo() {
    const std::scoped_lock lock(mutex);
    firstLetGo = true;
    changed.notify_all();
  }
};

// A game asked for while another is being worked on stops that work without
// waiting for it, and is never shown the other's result.
TEST_F(AnalysisWindowTest, TheGameAskedForLastIsTheOneShown) {
  GameRecord other = game();
  other.id = "other";
  other.turns.back() = {{{4, 4, 4, 4, 4}}, {}, kKorvex, false, 50};
  const int otherTotal = window_.analysis()->total + 50;
  HeldBestPlay held;
  std::vector<int> shown;  // the totals of the analyses shown, in turn
  {
    AnalysisWindow window(held.source(cache()), QString(), nullptr);
    QObject::connect(&window, &AnalysisWindow::ready, [&] { shown.push_back(window.analysis()->total); });
    window.analyse(game());
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.firstIsWaiting(); }, 60000));
    window.analyse(other);
    EXPECT_TRUE(held.firstIsWaiting()) << "the second game waited for the first";
    held.letFirstGo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.empty() && shown.back() == otherTotal; }, 60000));
  }
  EXPECT_EQ(shown, std::vector<int>{otherTotal});
  EXPECT_TRUE(held.firstStopped);
}

}  // namespace
}  // namespace korvex::test
