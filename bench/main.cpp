/*
 * Runs the registered benchmarks under one QApplication, so they can open widgets without a
 * display.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include "history/database.h"
#include "ui/chartwindows/chartwindows.h"

int main(int argc, char* argv[]) {
  // Must precede QApplication, whose constructor reads it to choose the platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  korvex::useLinkedChartWindows(*korvexChartWindows());
  korvex::history::useLinkedDatabase(*korvexHistoryDatabase());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
