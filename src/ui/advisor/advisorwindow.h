#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <thread>

#include "advisor/follower.h"
#include "game/gameview.h"

class QLabel;

namespace korvex {

// The advisor's tool window beside the game: after every roll the best move
// and the best few options with their expected final scores, after every
// entry or hold what it cost, and at the end of a game a review. The best
// play is worked out on a worker thread the first time the window opens, or
// read from the cache folder, while the game goes on.
class AdvisorWindow : public QWidget {
  Q_OBJECT
 public:
  AdvisorWindow(QString cacheFolder, QWidget* game);
  ~AdvisorWindow() override;

  // Opens the window beside the game and starts working out the best play if
  // that has not been done yet.
  void open();
  // The game as the window shows it after a command.
  void follow(const GameView& view);

  bool ready() const { return advisor_ != nullptr; }

 signals:
  // The player closed the window.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void solved(std::shared_ptr<advisor::Advisor> solvedAdvisor);
  void render(const GameView& view, const std::optional<advisor::Decision>& decision);
  static QString describe(const advisor::Option& option, const rules::Dice& dice);

  QString cacheFolder_;
  QWidget* game_;
  QLabel* advice_;
  QLabel* lastChoice_;
  std::shared_ptr<advisor::Advisor> advisor_;
  std::unique_ptr<advisor::Follower> follower_;
  std::optional<GameView> pending_;  // the last view seen while the solve runs
  std::jthread solver_;
};

}  // namespace korvex
