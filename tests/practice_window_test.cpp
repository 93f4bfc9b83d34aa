// The practice of the player's mistakes: a known mistake shown as it was
// and answered by keys and clicks, and a history without mistakes.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "fixture.h"
#include "history/historystore.h"
#include "history/recorder.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

namespace korvex::test {
namespace {

class PracticeWindowTest : public ::testing::Test {
 protected:
  // One folder of best play for every test here: it is worked out once.
  static QString cache() {
    static const QTemporaryDir folder;
    return folder.path();
  }
  QString historyPath() const { return dir_.filePath(QStringLiteral("history.sqlite")); }

  // A finished game whose first turn keeps three sixes and rolls two more,
  // then enters them as Chance for 30 where Kor-Vex takes 50; each later turn
  // rolls once and fills the next row.
  static GameRecord gameWithAMistake() {
    GameRecord g{.id = "mistake", .started = "2026-12-01T10:00:00Z", .ended = "2026-12-01T10:10:00Z"};
    g.finished = true;
    g.turns.push_back({{{6, 6, 6, 2, 3}, {6, 6, 6, 6, 6}}, {{true, true, true, false, false}}, kChance, false, 30});
    const rules::Dice dice = {2, 3, 3, 5, 6};
    for (int row = 0; row < kChance; ++row) {
      g.turns.push_back(
          {{dice}, {}, static_cast<Row>(row), false, rules::points(static_cast<Row>(row), rules::countFaces(dice))});
    }
    return g;
  }

  template <class T>
  static T* child(PracticeWindow& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static QString text(PracticeWindow& window, const char* name) { return child<QLabel>(window, name)->text(); }

  // Makes the best choice of the position shown with the window's controls.
  static void answerBest(PracticeWindow& window) {
    const PracticePosition& p = *window.shown();
    const advisor::Option best = p.advisor->options(p.position).front();
    if (best.kind == advisor::Option::Kind::kHold) {
      for (std::size_t die = 0; die < best.held.size(); ++die) {
        if (window.held()[die] != best.held[die]) {
          QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("die%1").arg(die + 1)), Qt::LeftButton);
        }
      }
      EXPECT_EQ(window.held(), best.held);
      QTest::mouseClick(child<QPushButton>(window, "roll"), Qt::LeftButton);
      return;
    }
    auto* rows = child<QListWidget>(window, "rows");
    for (int n = 0; n < rows->count(); ++n) {
      if (rows->item(n)->data(Qt::UserRole).toInt() == best.row) rows->setCurrentRow(n);
    }
    QTest::mouseClick(child<QPushButton>(window, "enter"), Qt::LeftButton);
  }

  QTemporaryDir dir_;
};

TEST_F(PracticeWindowTest, AMistakeIsShownAsItWasAndTheAnswerIsJudged) {
  ASSERT_TRUE(history::HistoryStore(historyPath()).save(gameWithAMistake()));
  PracticeWindow window(historyPath(), cache(), QString(), nullptr);
  window.show();
  window.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.shown() != nullptr; }, 120000))
      << text(window, "status").toStdString();

  EXPECT_EQ(window.shown()->item.at, (history::ChoiceAt{1, 2}));
  const QString position = text(window, "position");
  EXPECT_TRUE(position.startsWith(QLatin1String(
      "Turn 1, after roll 2 of 3: the dice show 6 6 6 6 6. Held before this roll: 6 6 6. Rolls left: 1.")))
      << position.toStdString();
  EXPECT_NE(position.indexOf(QLatin1String("The card is empty.")), -1);
  EXPECT_EQ(child<QWidget>(window, "position")->accessibleName(), position);
  EXPECT_EQ(child<QWidget>(window, "die1")->accessibleName(), QStringLiteral("Die 1: 6, held"));
  EXPECT_EQ(child<QWidget>(window, "die4")->accessibleName(), QStringLiteral("Die 4: 6"));
  EXPECT_EQ(window.held(), (advisor::Held{true, true, true, false, false}));

  // Tab reaches the position and every control of the answer.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QStringList reached;
  for (int n = 0; n < 12 && QApplication::focusWidget() != nullptr; ++n) {
    reached << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (const char* name : {"position", "die1", "die5", "roll", "rows", "enter"}) {
    EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name << ": " << reached.join(u' ').toStdString();
  }

  // Chance chosen again, by the keys.
  auto* rows = child<QListWidget>(window, "rows");
  rows->setFocus();
  QTest::keyClick(rows, Qt::Key_End);
  ASSERT_EQ(rows->currentItem()->text(), QStringLiteral("Chance: 30"));
  QTest::keyClick(rows, Qt::Key_Return);
  const QString wrong = text(window, "result");
  EXPECT_TRUE(wrong.startsWith(QLatin1String("enter Chance for 30 costs "))) << wrong.toStdString();
  EXPECT_NE(wrong.indexOf(QLatin1String("against the best choice, enter Kor-Vex for 50.")), -1) << wrong.toStdString();
  EXPECT_NE(wrong.indexOf(QLatin1String("It comes back after 2 more answers.")), -1) << wrong.toStdString();
  auto* next = child<QPushButton>(window, "next");
  EXPECT_EQ(next->accessibleDescription(), wrong);
  EXPECT_EQ(QApplication::focusWidget(), next);
  EXPECT_FALSE(rows->isEnabled());
  // The count of answers moves with the answer, not with Next.
  EXPECT_TRUE(text(window, "status").endsWith(QLatin1String("Answers given: 1.")))
      << text(window, "status").toStdString();

  // Two other positions answered best, and the wrong one is back.
  for (int n = 0; n < 2; ++n) {
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_NE(window.shown(), nullptr);
    EXPECT_NE(window.shown()->item.at, (history::ChoiceAt{1, 2}));
    answerBest(window);
    EXPECT_TRUE(text(window, "result").startsWith(QLatin1String("Right: "))) << text(window, "result").toStdString();
  }
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(window.shown()->item.at, (history::ChoiceAt{1, 2}));
  EXPECT_EQ(history::HistoryStore(historyPath()).practiceAnswers(), 3);
}

// A held die stands apart from a free one showing the same face, on a light
// desktop and a dark one, and no die shows corners of another colour.
TEST_F(PracticeWindowTest, HeldDiceStandApartInEveryPalette) {
  ASSERT_TRUE(history::HistoryStore(historyPath()).save(gameWithAMistake()));
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(35, 35, 38)},
                                     {QPalette::WindowText, QColor(235, 235, 235)},
                                     {QPalette::Button, QColor(50, 50, 54)},
                                     {QPalette::ButtonText, QColor(235, 235, 235)},
                                     {QPalette::Base, QColor(25, 25, 28)},
                                     {QPalette::Text, QColor(235, 235, 235)},
                                     {QPalette::Highlight, QColor(60, 90, 150)}}) {
    dark.setColor(role, colour);
  }
  PracticeWindow window(historyPath(), cache(), QString(), nullptr);
  window.show();
  window.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.shown() != nullptr; }, 120000));
  // Dice 1 and 4 both show a six; the first is held.
  ASSERT_EQ(window.held(), (advisor::Held{true, true, true, false, false}));
  const auto marked = [&window](const char* die) {
    const QImage shot = child<QPushButton>(window, die)->grab().toImage();
    const QColor mark = window.palette().color(QPalette::Highlight);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (std::abs(c.red() - mark.red()) + std::abs(c.green() - mark.green()) + std::abs(c.blue() - mark.blue()) < 40)
          ++count;
      }
    }
    return count;
  };
  for (const auto& [palette, name] : {std::pair{light, "light"}, std::pair{dark, "dark"}}) {
    SCOPED_TRACE(name);
    QApplication::setPalette(palette);
    QApplication::processEvents();
    const int held = marked("die1");
    const int free = marked("die4");
    EXPECT_GT(held, 250) << "free: " << free;
    EXPECT_LT(free * 10, held);
    for (const char* die : {"die1", "die4"}) {
      const auto* button = child<QPushButton>(window, die);
      const QImage face = button->icon().pixmap(button->iconSize()).toImage();
      EXPECT_EQ(face.pixelColor(0, 0).alpha(), 0) << die;
      EXPECT_EQ(face.pixelColor(face.width() - 1, face.height() - 1).alpha(), 0) << die;
    }
  }
  QApplication::setPalette(light);
}

// Opened from the statistics, over a history with no finished game.
TEST_F(PracticeWindowTest, WithoutMistakesTheWindowSaysSoAndOffersNothing) {
  history::Recorder recorder(historyPath());
  QWidget game;
  StatisticsWindow statistics(recorder, cache(), QString(), &game);
  QPushButton* open = nullptr;
  for (QPushButton* button : statistics.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("P&ractice...")) open = button;
  }
  ASSERT_NE(open, nullptr);
  QTest::mouseClick(open, Qt::LeftButton);
  auto* window = statistics.findChild<PracticeWindow*>(QStringLiteral("practice"));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return text(*window, "status").startsWith(QLatin1String("There are no")); }, 60000));
  EXPECT_EQ(text(*window, "status"),
            QStringLiteral("There are no mistakes to practise: no choice in your finished games gave away 4 points or "
                           "more."));
  EXPECT_EQ(window->shown(), nullptr);
  EXPECT_FALSE(child<QWidget>(*window, "position")->isVisible());
}

}  // namespace
}  // namespace korvex::test
