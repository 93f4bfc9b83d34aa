#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "advisor/advisor.h"
#include "history/historystore.h"
#include "scoring/rules.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace korvex {

class Announcer;
class WindowPlace;

// A choice of the player's own games to make again.
struct PracticePosition {
  history::PracticeItem item;
  std::shared_ptr<const advisor::Advisor> advisor;  // of the game's rules
  advisor::Position position;
  advisor::Held held{};    // the dice held before the roll, as the game left them
  rules::Card card{};      // the points of the rows filled so far
  advisor::Option chosen;  // what the player chose in the game
  std::string started;     // when the game was started, UTC
};

// The positions of the player's games where a choice gave away a mistake's
// worth of points or more, to choose again: the dice are held and rolled, or
// entered into a row, by mouse or keys, and the window tells what the choice
// costs and what the best one is. How often a position comes back is in
// history/practice.h; the progress stays in the history. The games not
// analysed yet are analysed first, off the window's thread.
class PracticeWindow : public QWidget {
  Q_OBJECT
 public:
  PracticeWindow(QString historyPath, QString cacheFolder, QString settingsFile, QWidget* parent);
  ~PracticeWindow() override;

  // Reads the mistakes afresh and shows the one due next.
  void start();
  // Shows the window beside the game and gives it the keys.
  void open();

  // The position shown, if any; for tests.
  const PracticePosition* shown() const;
  const advisor::Held& held() const { return held_; }

  // The player's answers.
  void toggle(std::size_t die);
  void roll();
  void enter(Row row);
  // Goes on to the position due next.
  void next();

 signals:
  // The mistakes are read: a position, or the word that there is none, is shown.
  void ready();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void found(std::vector<PracticePosition> positions, int answered);
  void answer(const advisor::Option& chosen);
  void showPosition();
  void showCount();
  void showDice();
  QString describe(const PracticePosition& p) const;
  history::HistoryStore& store();

  QString historyPath_;
  QString cacheFolder_;
  std::vector<PracticePosition> positions_;
  std::optional<std::size_t> current_;
  int answered_ = 0;
  bool answering_ = false;
  advisor::Held held_{};
  QLabel* status_;
  QWidget* board_;
  QLabel* position_;
  std::array<QPushButton*, 5> dice_{};
  QPushButton* roll_;
  QListWidget* rows_;
  QPushButton* enter_;
  QLabel* result_;
  QPushButton* next_;
  Announcer* announcer_;
  WindowPlace* place_;
  std::unique_ptr<history::HistoryStore> store_;  // the window's own connection, for the answers
  std::jthread worker_;
};

}  // namespace korvex
