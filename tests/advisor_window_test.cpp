// The advisor's window beside the game: off in every freshly built window,
// opened and closed by its Options item, following a played turn.
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <map>

#include "fixture.h"
#include "ui/advisor/advisorwindow.h"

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
};

TEST_F(AdvisorTest, OffInEveryFreshlyBuiltWindow) {
  EXPECT_TRUE(item()->isCheckable());
  EXPECT_FALSE(item()->isChecked());
  EXPECT_EQ(item()->text(), QStringLiteral("Advisor"));
  EXPECT_EQ(advisor(), nullptr);

  chooseMenu("mnuOptionsItem_2");
  EXPECT_TRUE(item()->isChecked());
  ASSERT_NE(advisor(), nullptr);
  EXPECT_TRUE(advisor()->isVisible());

  chooseMenu("mnuFileItem_0");
  EXPECT_FALSE(item()->isChecked());
  EXPECT_FALSE(advisor()->isVisible());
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

}  // namespace
}  // namespace korvex::test
