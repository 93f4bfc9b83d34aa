/*
 * Runs every registered benchmark the arguments select under one offscreen QApplication.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/chartwindows/chartwindows.h"

int main(int argc, char* argv[]) {
  // Must precede QApplication, which picks its platform plugin on construction.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  korvex::useLinkedChartWindows(*korvexChartWindows());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
