#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gamerecord.h"
#include "history/exchange.h"
#include "history/statistics.h"

class QAction;
class QChart;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTimer;

namespace korvex {

class AnalysisWindow;
class ChartPane;
class PracticeWindow;
class TableModel;
class WindowPlace;
namespace history {
class Analyst;
class HistoryStore;
class ListedGames;
class Recorder;
class SummaryReader;
struct SummariesRead;
}  // namespace history

// The player's history beside the game: figures and charts over a period,
// every game in a list, export and import, and whether games are kept.
class StatisticsWindow : public QWidget {
  Q_OBJECT
  // For a program that has the window from the module, by name.
  Q_PROPERTY(bool reading READ reading)

 public:
  // `cacheFolder` is where the best play is kept for the analysis of a game;
  // `settingsFile` where the windows' places are kept.
  StatisticsWindow(history::Recorder& recorder, QString cacheFolder, QString settingsFile, QWidget* game);
  ~StatisticsWindow() override;

  // Reads the history afresh beside the window and shows it when read.
  void refresh();
  // Opens the window beside the game, which shows the history as it is now
  // once read.
  void open();
  // Whether the window waits for a read of the history.
  bool reading() const { return reading_ != Reading::kNone; }

  // What the buttons do once the player has chosen a file; each returns what
  // it tells the player.
  QString exportList(const QString& file);
  QString exportGames(const QString& file);
  QString importGames(const QString& file);
  void deleteHistory();
  // Deletes the game at `row` of the list as shown.
  QString deleteGame(int row);
  // Opens the analysis of the game at `row` of the list as shown.
  AnalysisWindow* analyseGame(int row);
  // Opens the practice of the player's mistakes.
  PracticeWindow* practise();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QString exportTo(const QString& file, history::Format format);
  // What a read is for: the figures alone, as the analysis goes on; the
  // figures and the list, quietly; or both, saying so.
  enum class Reading { kNone, kFigures, kGames, kAll };
  void read(Reading what);
  // Reads the history again, saying so when nothing was read yet.
  void reread();
  // Takes what the reader read, on the window's thread.
  void take(history::SummariesRead&& got);
  // The figures of the period chosen, as last read.
  const std::shared_ptr<const history::Statistics>& shownFigures() const;
  // Shows the figures last read and lists the games of the period chosen.
  void showGames();
  // Lists the games of the period chosen in the order chosen, read from the
  // history as they are shown.
  void listGames();
  void showFigures(const std::shared_ptr<const history::Statistics>& statistics);
  void chooseExport(bool games);
  void chooseImport();
  void confirmDelete();
  void confirmDeleteGame();
  // The id of the game at `row` of the list as shown.
  std::optional<std::string> idAt(int row) const;
  // The row of the list the player chose, if any.
  std::optional<int> chosenRow() const;
  // What the Games tab offers for the game chosen, or in place of a list with none.
  void showChoice();
  static QChart* totalsHistogram(const history::Statistics& s, const QPalette& palette, const QFont& font);
  struct OverTime {
    QString title;
    QString valueName;
    std::vector<double> values;
    std::vector<double> means;
    bool whole = false;  // the values are whole numbers
  };
  // `columns`: the most pixels across the chart may take.
  static QChart* overTime(const OverTime& what, std::size_t columns, const QPalette& palette, const QFont& font);
  void analyseWaitingGames();
  // After games were deleted or imported: the games waiting for analysis are
  // new ones, and the open windows follow the history as it now is.
  void historyChanged(bool deleted);
  history::HistoryStore& historyStore();

  history::Recorder& recorder_;
  QString cacheFolder_;
  AnalysisWindow* analysis_ = nullptr;
  PracticeWindow* practice_ = nullptr;
  // The figures of each period as last read, by Period; shared with the
  // tables that show them.
  std::array<std::shared_ptr<const history::Statistics>, 3> periods_;
  std::string monthAgo_;                          // as of the last read, the start of the last 30 days
  int kept_ = 0;                                  // every game, as of the last read
  int unanalysed_ = 0;                            // the finished games waiting for analysis, as of the last read
  std::shared_ptr<history::ListedGames> listed_;  // the list's games, shared with it
  QComboBox* period_;
  QLabel* problem_;
  QLabel* figures_;
  TableModel* spreads_;
  TableModel* rows_;
  TableModel* levels_;
  QWidget* levelsView_;
  TableModel* bins_;
  TableModel* totals_;
  TableModel* list_;
  QTableView* listView_;
  QStackedWidget* gamesShown_;  // the list, or a sentence in its place while it is empty
  QLabel* noGames_;
  QPushButton* analyse_;
  QAction* deleteGame_;
  ChartPane* histogram_;
  ChartPane* overTime_;
  ChartPane* lostOverTime_;
  TableModel* lost_;
  QLabel* analysing_;
  QLabel* readingNote_;
  QTimer* redraw_;  // the figures again while the analysis goes on, not at each of its batches
  Reading reading_ = Reading::kNone;
  Reading again_ = Reading::kNone;  // a read asked while another was under way
  bool held_ = false;               // whether the history was read once
  std::optional<QString> storeProblem_;
  std::unique_ptr<history::HistoryStore> store_;  // made when the window first lists games or writes
  std::unique_ptr<history::SummaryReader> reader_;
  std::unique_ptr<history::Analyst> analyst_;
  int triedWaiting_ = 0;  // the games waiting for analysis when the analyst last ran
  QCheckBox* keep_;
  QLabel* said_;
  WindowPlace* place_;
};

}  // namespace korvex
