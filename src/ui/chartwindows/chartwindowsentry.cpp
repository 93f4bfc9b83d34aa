/*
 * Fills a constant table with captureless lambdas that create and open the chart windows, and
 * returns its address under an unmangled name the loader can resolve. Windows travel as QWidget
 * pointers and are cast back unchecked, so each must go only to the functions of its own kind.
 */
#include "ui/analysis/analysiswindow.h"
#include "ui/chartwindows/chartwindows.h"
#include "ui/statistics/statisticswindow.h"

namespace {

using korvex::AnalysisWindow;
using korvex::StatisticsWindow;

constexpr korvex::ChartWindows kWindows{
    [](korvex::history::Recorder& recorder, const QString& cacheFolder, const QString& settingsFile,
       QWidget* game) -> QWidget* { return new StatisticsWindow(recorder, cacheFolder, settingsFile, game); },
    [](QWidget* statistics) { static_cast<StatisticsWindow*>(statistics)->open(); },
    [](const QString& cacheFolder, const QString& settingsFile, QWidget* parent) -> QWidget* {
      return new AnalysisWindow(cacheFolder, settingsFile, parent);
    },
    [](QWidget* analysis, const korvex::GameRecord& game) {
      static_cast<AnalysisWindow*>(analysis)->analyse(game);
      static_cast<AnalysisWindow*>(analysis)->open();
    },
};

}  // namespace

extern "C" const korvex::ChartWindows* korvexChartWindows() { return &kWindows; }
