#pragma once

#include <QString>

class QWidget;

namespace korvex {

struct GameRecord;
namespace history {
class Recorder;
}  // namespace history

// The windows that draw charts: the statistics, and the analysis of a game.
// The chart library and all it stands on are loaded with them, at their first
// opening, so that a start of the game pays for none of it.
struct ChartWindows {
  QWidget* (*statistics)(history::Recorder& recorder, const QString& cacheFolder, const QString& settingsFile,
                         QWidget* game);
  // Shows it with the history as it is now.
  void (*openStatistics)(QWidget* statistics);
  QWidget* (*analysis)(const QString& cacheFolder, const QString& settingsFile, QWidget* parent);
  // Shows it with the analysis of `game`.
  void (*openAnalysis)(QWidget* analysis, const GameRecord& game);
};

// For a program with the windows linked in, which then loads no module.
void useLinkedChartWindows(const ChartWindows& windows);

// The windows, from the module beside the program, loaded at the first call;
// null when it cannot be loaded, with the reason in `why` for the player.
const ChartWindows* chartWindows(QString& why);

}  // namespace korvex

// The module's one entry.
extern "C" const korvex::ChartWindows* korvexChartWindows();
