#pragma once

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "game/frmPlay.h"
#include "ui/platform/services.h"

namespace korvex::bench {

class QuietServices : public Services {
 public:
  QString inputBox(QWidget*, const QString&, const QString&) override { return {}; }
  int messageBox(QWidget*, const QString&, int, const QString&) override { return kOk; }
  int sndPlaySoundA(const std::string&, std::uint32_t) override { return 1; }
  void showHelp(QWidget*, const QString&, int, int) override {}
};

// A game window in an empty folder, with the sound switched off and the
// animation too unless asked for, so that only the game's own work is measured.
struct GameWindow {
  QuietServices services;
  Runtime runtime;
  QTemporaryDir cwd;
  std::unique_ptr<frmPlay> window;
  QPushButton* roll = nullptr;

  // Builds the window at once, or only at build() when `now` is false.
  explicit GameWindow(bool animation = false, bool now = true) : animation_(animation) {
    QDir::setCurrent(cwd.path());
    runtime.programDir = QStringLiteral(KORVEX_RUNTIME_DIR);
    runtime.services = &services;
    if (now) build();
  }
  void build() {
    window = std::make_unique<frmPlay>(runtime);
    window->findChild<QAction*>(QStringLiteral("mnuOptionsItem_0"))->trigger();
    if (!animation_) window->findChild<QAction*>(QStringLiteral("mnuOptionsItem_1"))->trigger();
    roll = window->findChild<QPushButton*>(QStringLiteral("cmdRoll"));
  }
  // Takes the turn back to one roll taken, so the next roll is never the
  // last.
  void backToOneRoll() const {
    GameView position = window->game().view();
    position.rolls = 1;
    window->setPosition(Game::resumed(position).value());
  }
  // The game after the turn's first roll, with every die held at `dice`.
  Game heldAt(const std::array<int, 5>& dice) const {
    GameView position = window->game().view();
    position.dice = dice;
    position.held.fill(true);
    position.rolls = 1;
    return Game::resumed(position).value();
  }

 private:
  bool animation_;
};

}  // namespace korvex::bench
