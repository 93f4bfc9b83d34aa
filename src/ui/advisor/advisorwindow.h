#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "advisor/follower.h"
#include "game/gameview.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace korvex {

class WindowPlace;
class Announcer;
namespace history {
class Recorder;
}

// The advisor's tool window beside the game: after every roll the best move
// and the best few options with their expected final scores, after every
// entry or hold what it cost, and at the end of a game a review. The best
// play is worked out on a worker thread the first time the window opens, or
// read from the cache folder, while the game goes on. The options and the
// review are a table that Tab and the arrow keys read line by line, and a
// new best move is said to the screen reader.
class AdvisorWindow : public QWidget {
  Q_OBJECT
 public:
  // `settingsFile` is where the windows' places are kept.
  AdvisorWindow(QString cacheFolder, QString settingsFile, QWidget* game, Announcer& announcer);
  ~AdvisorWindow() override;

  // Opens the window beside the game and starts working out the best play if
  // that has not been done yet.
  void open();
  // The game as the window shows it after a command.
  void follow(const GameView& view);
  // A fresh card, whether the window is shown or not: what was followed of
  // the game before is no part of the next one's review.
  void newGame();

  bool ready() const { return advisor_ != nullptr; }

  // With the player's history, the review offers the analysis of the game.
  void setHistory(const history::Recorder* history) { history_ = history; }
  // Opens the analysis of the game just played.
  // The analysis window, a window of the charts' module, known to the
  // advisor as a widget alone.
  QWidget* analyseGame();

  // The review's lines: a text and its points.
  static std::vector<QStringList> reviewLines(const advisor::Review& review);

 signals:
  // The player closed the window.
  void closed();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void solved(std::shared_ptr<const advisor::Advisor> solvedAdvisor);
  void render(const GameView& view, const std::optional<advisor::Decision>& decision);
  void showReview(const advisor::Review& review);
  // Fills the table with rows of two columns under the headings `headings`.
  void showLines(const QStringList& headings, const std::vector<QStringList>& lines);
  void keepTitleAndHeadingsWhole();
  void fitContent();

  QString cacheFolder_;
  QWidget* game_;
  Announcer& announcer_;
  QLabel* advice_;
  QTreeWidget* lines_;
  QLabel* lastChoice_;
  QPushButton* analyse_;
  WindowPlace* place_;
  const history::Recorder* history_ = nullptr;
  QWidget* analysis_ = nullptr;
  std::shared_ptr<const advisor::Advisor> advisor_;
  std::unique_ptr<advisor::Follower> follower_;
  std::optional<GameView> pending_;  // the last view seen while the solve runs
  bool wholeGame_ = false;           // the game was followed from its empty card
  std::jthread solver_;
};

}  // namespace korvex
