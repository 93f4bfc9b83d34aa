// How the window looks on desktops of other colours and pixel densities.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "fixture.h"
#include "ui/art/dieface.h"
#include "ui/opponents/opponentchoice.h"
#include "ui/opponents/opponentswindow.h"

namespace korvex::test {
namespace {

// A game window started under a desktop palette of the test's choice; the
// palette every other test sees is put back afterwards.
class DesktopColours : public GameTest {
 protected:
  void TearDown() override {
    GameTest::TearDown();
    QApplication::setPalette(saved_);
  }

  void startUnder(const QPalette& palette) {
    QApplication::setPalette(palette);
    restartProgram();
  }

  QPalette saved_ = QApplication::palette();
};

QPalette darkPalette() {
  QPalette dark;
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::Window, QColor(35, 35, 38)},     {QPalette::WindowText, QColor(235, 235, 235)},
      {QPalette::Base, QColor(25, 25, 28)},       {QPalette::Text, QColor(235, 235, 235)},
      {QPalette::Button, QColor(50, 50, 55)},     {QPalette::ButtonText, QColor(235, 235, 235)},
      {QPalette::Highlight, QColor(60, 90, 150)}, {QPalette::HighlightedText, QColor(255, 255, 255)},
  };
  for (const auto& [role, colour] : roles) dark.setColor(role, colour);
  return dark;
}

int contrast(const QColor& a, const QColor& b) { return std::abs(a.lightness() - b.lightness()); }

// On a light and on a dark desktop alike the client area stays white with
// black "Scores", and its controls keep their text apart from their faces;
// so too when the desktop changes its colours while the game runs, before
// and after a new game.
TEST_F(DesktopColours, ClientAreaStaysWhiteAndReadable) {
  struct Desktop {
    const char* name;
    QPalette atStart;
    std::optional<QPalette> meanwhile;
    bool newGame;
  };
  const Desktop desktops[] = {
      {"light", saved_, std::nullopt, false},
      {"dark", darkPalette(), std::nullopt, false},
      {"turned dark", saved_, darkPalette(), false},
      {"turned dark, new game", saved_, darkPalette(), true},
      {"turned light, new game", darkPalette(), saved_, true},
  };
  for (const Desktop& desktop : desktops) {
    SCOPED_TRACE(desktop.name);
    startUnder(desktop.atStart);
    if (desktop.meanwhile) {
      QApplication::setPalette(*desktop.meanwhile);
      QApplication::processEvents();
    }
    if (desktop.newGame) chooseMenu("mnuFileItem_0");
    const QPalette client = window().centralWidget()->palette();
    EXPECT_EQ(client.color(QPalette::Window), QColor(Qt::white));
    EXPECT_LT(label("lblScore")->textColor().lightness(), 64);
    for (QWidget* control : std::initializer_list<QWidget*>{button("cmdRoll"), button("cmdThird"), scratchList()}) {
      SCOPED_TRACE(control->objectName().toStdString());
      const QPalette colours = control->palette();
      const auto active = [&colours](QPalette::ColorRole role) { return colours.color(QPalette::Active, role); };
      EXPECT_GE(contrast(active(QPalette::ButtonText), active(QPalette::Button)), 128);
      EXPECT_GE(contrast(active(QPalette::Text), active(QPalette::Base)), 128);
    }
    // The text drawn in black still shows as black.
    EXPECT_EQ(label("Label2")->textColor(), QColor(Qt::black));
    const QImage scores = label("lblScore")->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < scores.height(); ++y) {
      for (int x = 0; x < scores.width(); ++x) darkest = std::min(darkest, qGray(scores.pixel(x, y)));
    }
    EXPECT_LT(darkest, 64);
    // The window then looks as one started under the new colours.
    if (desktop.meanwhile) {
      const QPalette followed = window().centralWidget()->palette();
      const QColor heading = label("lblScore")->textColor();
      startUnder(*desktop.meanwhile);
      EXPECT_TRUE(followed == window().centralWidget()->palette());
      EXPECT_EQ(heading, label("lblScore")->textColor());
    }
  }
}

// Run by the test command with QT_SCALE_FACTOR=2: each face is shown from its
// file at twice the resolution in the same logical size, or else from the
// plain file, or else drawn at twice the resolution.
using SharpFaces = GameTest;

TEST_F(SharpFaces, FacesComeAtTheScreensPixelRatio) {
  ASSERT_EQ(window().devicePixelRatio(), 2.0);
  const auto shipped = [](const QString& name) { return QImage(QStringLiteral(KORVEX_RUNTIME_DIR "/") + name); };
  QTemporaryDir dir;
  const QString plain = QStringLiteral("dice%1.bmp");
  const QString sharp = QStringLiteral("dice%1@2x.bmp");
  for (int f = 1; f <= 6; ++f) {
    for (const QString& name : {plain.arg(f), sharp.arg(f)})
      QFile::copy(QStringLiteral(KORVEX_RUNTIME_DIR "/") + name, dir.filePath(name));
  }
  QFile::remove(dir.filePath(sharp.arg(2)));
  QFile::remove(dir.filePath(sharp.arg(3)));
  ASSERT_TRUE(shipped(plain.arg(3)).save(dir.filePath(sharp.arg(3))));
  QFile::remove(dir.filePath(sharp.arg(4)));
  QFile::remove(dir.filePath(plain.arg(4)));
  QFile::remove(dir.filePath(plain.arg(5)));
  runtime_->programDir = dir.path();
  chooseMenu("mnuFileItem_0");

  struct Case {
    const char* die;
    const char* what;
    QImage expected;
    qreal ratio;
  };
  const Case cases[] = {
      {"imgFirst", "sharp file", shipped(sharp.arg(1)), 2},
      {"imgSecond", "no sharp file: plain file", shipped(plain.arg(2)), 1},
      {"imgThird", "sharp file of the plain size: plain file", shipped(plain.arg(3)), 1},
      {"imgFourth", "no file: drawn sharp", drawDieFace(4, 2), 2},
      {"imgFifth", "sharp file without plain file", shipped(sharp.arg(5)), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture* die = image(c.die);
    EXPECT_EQ(die->picture().convertToFormat(c.expected.format()), c.expected);
    EXPECT_EQ(die->picture().devicePixelRatio(), c.ratio);
    EXPECT_EQ(die->size(), QSize(78, 73));
  }
  // On screen the sharp face is drawn pixel for pixel.
  const QImage shown = image("imgFirst")->grab().toImage();
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), shipped(sharp.arg(1)).convertToFormat(QImage::Format_RGB32));
}

// A computer player's die is drawn at the screen's pixel ratio, as large as
// its frame leaves room for, held or not.
TEST_F(SharpFaces, AComputerPlayersDieFillsItsFrame) {
  settingsFile_ = path(QStringLiteral("kor-vex.conf"));
  cacheDir_ = path(QStringLiteral("cache"));
  ASSERT_TRUE(
      writeOpponentChoice(settingsFile_, {{{QStringLiteral("Ada"), advisor::Level::kPerfect}}, ShowSpeed::kSlow}));
  restartProgram();
  OpponentsWindow* opponents = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (opponents = window().findChild<OpponentsWindow*>()) != nullptr; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return opponents->ready(); }, 120000));
  // The computer's first roll is shown at once; its turn may end with it,
  // for its dice are its own and random.
  scratch(QStringLiteral("Chance"));
  ASSERT_EQ(opponents->match().turnsPlayed(), 1);
  constexpr int kFrame = 3;
  const QColor held = opponents->palette().color(QPalette::Highlight);
  for (int die = 1; die <= 5; ++die) {
    SCOPED_TRACE(die);
    const QPixmap shown = opponents->findChild<QLabel*>(QStringLiteral("opponentDie%1").arg(die))->pixmap();
    ASSERT_EQ(shown.devicePixelRatio(), 2.0);
    // Where the face inks: neither the frame nor the ground around it.
    const QImage pixels = shown.toImage();
    QRect face;
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) {
        const QColor pixel = pixels.pixelColor(x, y);
        if (pixel.alpha() != 0 && pixel != held) face |= QRect(x, y, 1, 1);
      }
    }
    const QRect inner = QRect(QPoint(), pixels.size()).adjusted(2 * kFrame, 2 * kFrame, -2 * kFrame, -2 * kFrame);
    EXPECT_EQ(face, inner);
    EXPECT_EQ(inner.height(), 2 * 40);
  }
}

}  // namespace
}  // namespace korvex::test
