#include <gtest/gtest.h>

#include <QApplication>

#include "ui/chartwindows/chartwindows.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  korvex::useLinkedChartWindows(*korvexChartWindows());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
