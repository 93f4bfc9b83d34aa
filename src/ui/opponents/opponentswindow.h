#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <thread>

#include "game/gameevent.h"
#include "game/gamerecord.h"
#include "match/match.h"
#include "ui/opponents/opponentchoice.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace korvex {

class Announcer;
class WindowPlace;

// The computer players' window beside the game: a column for each computer
// player and one for the player with the card's rows, the bonus and the total,
// the seat to move marked, the standings as the table shows them, and each
// computer turn shown roll by roll after the player's own entry. The game's
// Roll and the end of its last turn wait while a turn is being shown; Esc or
// Skip shows the rest at once.
class OpponentsWindow : public QWidget {
  Q_OBJECT
 public:
  // `face` gives the game's own picture of a die face 1 .. 6.
  // `settingsFile` is where the windows' places are kept.
  OpponentsWindow(QString cacheFolder, QString settingsFile, QWidget* game, Announcer& announcer,
                  std::function<QImage(int)> face);
  ~OpponentsWindow() override;

  // The latest choice, which the next game will play.
  const OpponentChoice& chosen() const { return chosen_; }
  // The computer players of the next game; at once when the game `now` has
  // not rolled yet. True when the choice took effect at once.
  bool choose(const OpponentChoice& choice, const GameView& now);
  // Shows the window beside the game while there are computer players.
  void open();
  // The game as it goes on: each entry of the player's brings the computer turns.
  void follow(const GameEvent& event);

  const Match& match() const { return match_; }
  // The computer players as they stand, for the history.
  std::vector<OpponentResult> results() const;
  bool ready() const { return advisor_ != nullptr; }
  // Whether computer turns are still being shown.
  bool showing() const { return !steps_.empty(); }
  // While computer turns are shown, keeps `roll` to run once they have been;
  // false, and `roll` dropped, when nothing is being shown.
  bool holdRoll(std::function<void()> roll);
  // The same for the end of the player's game, the name for the list: it
  // runs once the computer turns have been shown.
  bool holdEnd(std::function<void()> end);
  // The game is about to be left: a held end runs now, the rest of the
  // computer turns shown at once before it.
  void leaving();
  // Shows the rest of the computer turns at once.
  void skip();

 signals:
  // The computer players took a turn; results() has their new totals.
  void played();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One roll of one computer turn, as it is shown.
  struct Step {
    int seat;
    int turn;  // 0 .. 12
    int roll;  // 0 .. 2
  };

  void loaded(std::shared_ptr<const advisor::Advisor> advisor);
  void startMatch();
  void catchUp();
  void showNext();
  void showStep(const Step& step);
  void showDice(const rules::Dice& dice, const advisor::Held& kept);
  void enterTurn(const Step& step);
  void showPlayersCard();
  // The turns the player has ended: their rows filled.
  int playerTurns() const;
  // Marks the column of the seat to move: -1 the player, -2 none.
  void markMover(int seat);
  void showStandings();
  QString sentence(int seat, const advisor::ComputerTurn& turn) const;
  // The name the player gave the computer player of match seat `seat`.
  const QString& nameOf(int seat) const;

  QString cacheFolder_;
  Announcer& announcer_;
  std::function<QImage(int)> face_;
  OpponentChoice playing_;  // this game's
  OpponentChoice chosen_;   // the next game's
  Match match_;
  GameView player_;              // the player's game as of their last entry
  std::vector<int> shownTurns_;  // each computer player's turns in the table
  std::deque<Step> steps_;
  std::function<void()> heldRoll_;
  std::function<void()> heldEnd_;

  QLabel* status_;
  std::array<QLabel*, 5> dice_{};
  QPushButton* skip_;
  QTableWidget* cards_;
  QLabel* standings_;
  QTimer* pace_;
  WindowPlace* place_;
  std::shared_ptr<const advisor::Advisor> advisor_;
  std::jthread loader_;
};

}  // namespace korvex
