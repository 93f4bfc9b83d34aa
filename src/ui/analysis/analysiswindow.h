#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "advisor/analysis.h"
#include "game/gamerecord.h"

class QChartView;
class QLabel;
class QScatterSeries;
class QTableView;

namespace korvex {

class TableModel;
class WindowPlace;

// One recorded game held against best play: the expected final score after
// every roll and choice as a graph, each choice's cost and grade, each
// roll's luck, and the game's figures. Left and Right step through the game,
// Home and End go to its start and end. The best play is read from the cache
// folder, or worked out, on a thread of its own.
class AnalysisWindow : public QWidget {
  Q_OBJECT
 public:
  // Where the window gets best play under a set of rules: nothing only once
  // `stop` is requested.
  using BestPlay =
      std::function<std::shared_ptr<const advisor::Advisor>(const rules::Parameters&, const std::stop_token&)>;

  AnalysisWindow(const QString& cacheFolder, QString settingsFile, QWidget* parent);
  AnalysisWindow(BestPlay bestPlay, QString settingsFile, QWidget* parent);
  ~AnalysisWindow() override;

  // Returns at once: a game asked for before stops being worked on, and
  // what it finds is never shown.
  void analyse(const GameRecord& game);
  // Shows the window beside the game and gives it the keys.
  void open();

  // The step shown, 0 for the empty card; for tests and the keys.
  int step() const { return step_; }
  void showStep(int step);
  const std::optional<advisor::GameAnalysis>& analysis() const { return analysis_; }

 signals:
  // The analysis is shown.
  void ready();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Worker {
    std::uint64_t game;  // which call of analyse() it works for
    std::jthread thread;
  };

  void ended(std::uint64_t game, const std::shared_ptr<const advisor::GameAnalysis>& analysis);
  void analysed(const std::shared_ptr<const advisor::GameAnalysis>& analysis);
  void drawGraph();
  void markStep();
  QString describe(int step) const;

  BestPlay bestPlay_;
  GameRecord game_;
  std::uint64_t gameShown_ = 0;  // the call of analyse() that asked for game_
  std::optional<advisor::GameAnalysis> analysis_;
  int step_ = 0;
  QLabel* figures_;
  QChartView* graph_;
  QScatterSeries* stepMark_ = nullptr;  // the current step's mark on the graph
  QLabel* detail_;
  TableModel* steps_;
  QTableView* stepList_;
  WindowPlace* place_;
  // The worker for the game asked for last, and any stopped ones not yet
  // ended; the window waits for them as it goes, as they post to it.
  std::vector<Worker> workers_;
};

}  // namespace korvex
