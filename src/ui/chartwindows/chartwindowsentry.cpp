#include "ui/analysis/analysiswindow.h"
#include "ui/chartwindows/chartwindows.h"
#include "ui/statistics/statisticswindow.h"

namespace {

using korvex::AnalysisWindow;
using korvex::StatisticsWindow;

constexpr korvex::ChartWindows kWindows{
    [](korvex::history::Recorder& recorder, const QString& cacheFolder, QWidget* game) -> QWidget* {
      return new StatisticsWindow(recorder, cacheFolder, game);
    },
    [](QWidget* statistics) { static_cast<StatisticsWindow*>(statistics)->refresh(); },
    [](const QString& cacheFolder, QWidget* parent) -> QWidget* { return new AnalysisWindow(cacheFolder, parent); },
    [](QWidget* analysis, const korvex::GameRecord& game) { static_cast<AnalysisWindow*>(analysis)->analyse(game); },
};

}  // namespace

extern "C" const korvex::ChartWindows* korvexChartWindows() { return &kWindows; }
