// Where a window beside the game opens, and that it comes back where the
// player left it.
#include "ui/platform/windowplace.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "fixture.h"

namespace korvex::test {
namespace {

// One case for placeBeside: the game's rectangle, the windows already open, the size wanted and
// the rectangle expected, with a text that names the case on failure.
struct Placing {
  const char* what;
  QRect game;
  QList<QRect> taken;
  QSize size;
  QRect expected;
};

TEST(WindowPlace, OpensBesideTheGameAndTheOtherWindows) {
  const QRect screen(0, 0, 1366, 768);
  const QRect game(100, 100, 400, 500);
  // Windows stay 8 pixels apart. The game ends at x 500, so its neighbour starts at 508. Below a
  // neighbour 200 high the next starts at 100 + 200 + 8 = 308; below one 400 high it would run
  // from 508 to 908, past the screen's 768, so it goes to 816 instead.
  const Placing cases[] = {
      {"alone: right of the game, level with it", game, {}, {300, 400}, {508, 100, 300, 400}},
      {"below the one at the right, where it has room", game, {{508, 100, 300, 200}}, {300, 300}, {508, 308, 300, 300}},
      {"beside the one at the right, where below is full",
       game,
       {{508, 100, 300, 400}},
       {300, 400},
       {816, 100, 300, 400}},
      {"left of a game at the right edge", {900, 0, 466, 600}, {}, {300, 400}, {592, 0, 300, 400}},
      {"over the game only when the screen has no room beside it",
       {0, 0, 1366, 768},
       {},
       {300, 400},
       {1066, 0, 300, 400}},
      {"no larger than the screen", game, {}, {2000, 1000}, {0, 0, 1366, 768}},
  };
  for (const Placing& c : cases) {
    EXPECT_EQ(placeBeside(c.size, c.game, c.taken, screen), c.expected) << c.what;
  }
}

// Content taller than the screen: the window takes the screen's height,
// frame and all, though the desktop frames it otherwise than the game, whose
// size is fixed.
TEST(WindowPlace, FitsTheScreenWithTheFrameItIsGiven) {
  struct Tall : QWidget {
    QSize sizeHint() const override { return {400, 2000}; }
  };
  QWidget game;
  game.setFixedSize(300, 300);
  game.show();
  ASSERT_TRUE(waitForFrame(game));
  QWidget window(&game, Qt::Window);
  (new QVBoxLayout(&window))->addWidget(new Tall);
  (new WindowPlace(&window, QString()))->show();
  ASSERT_TRUE(waitForFrame(window));
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(window.frameGeometry()))
      << window.frameGeometry().y() << " + " << window.frameGeometry().height();
  EXPECT_EQ(window.frameGeometry().height(), screen.height());
}

class KeptPlace : public ::testing::Test {
 protected:
  // A window beside `game_`, as a new run of the program makes it.
  std::unique_ptr<QWidget> openWindow() {
    auto window = std::make_unique<QWidget>(&game_, Qt::Window);
    // The name is part of the settings key windows/beside/at, so both must change together.
    window->setObjectName(QStringLiteral("beside"));
    window->setMinimumSize(200, 150);
    place_ = new WindowPlace(window.get(), settings());
    place_->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }
  QString settings() const { return dir_.filePath(QStringLiteral("kor-vex.conf")); }
  // Right of the game, level with it.
  QPoint beside() const { return game_.frameGeometry().topRight() + QPoint(9, 0); }

  QTemporaryDir dir_;
  QWidget game_;
  WindowPlace* place_ = nullptr;
};

TEST_F(KeptPlace, AWindowComesBackWhereItWasLeftAndEscClosesIt) {
  game_.setGeometry(0, 0, 300, 300);
  game_.show();
  {
    // The block destroys this window before the next one opens, so the place can come back only
    // through the settings file.
    auto window = openWindow();
    EXPECT_EQ(window->pos(), beside());
    window->setGeometry(400, 200, 320, 240);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
  }
  auto window = openWindow();
  EXPECT_EQ(window->geometry(), QRect(400, 200, 320, 240));
}

TEST_F(KeptPlace, APlaceNoLongerOnAScreenIsNotRestored) {
  game_.setGeometry(0, 0, 300, 300);
  game_.show();
  {
    auto window = openWindow();
    window->setGeometry(400, 200, 320, 240);
    // The window is closed and destroyed before the entry is overwritten, so nothing it stores on
    // the way out can replace the test's value.
    window->close();
  }
  // Kept while a second screen stood at the right.
  QSettings(settings(), QSettings::IniFormat)
      .setValue(QStringLiteral("windows/beside/at"),
                QRect(QGuiApplication::primaryScreen()->geometry().right() + 100, 200, 320, 240));
  auto window = openWindow();
  EXPECT_EQ(window->pos(), beside());
}

}  // namespace
}  // namespace korvex::test
