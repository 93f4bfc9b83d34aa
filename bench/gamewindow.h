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
  void setDice(const std::array<int, 5>& dice) {
    StateRecord& s = window->record();
    std::int16_t* values[5] = {&s.roll1, &s.roll2, &s.roll3, &s.roll4, &s.roll5};
    for (int i = 0; i < 5; ++i) *values[i] = static_cast<std::int16_t>(dice[static_cast<std::size_t>(i)]);
    s.var1 = s.var2 = s.var3 = s.var4 = s.var5 = "Hold";
  }

 private:
  bool animation_;
};

}  // namespace korvex::bench
