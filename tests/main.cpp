#include <gtest/gtest.h>

#include <QApplication>

#include "history/database.h"
#include "ui/chartwindows/chartwindows.h"

int main(int argc, char* argv[]) {
  // The offscreen platform, with the options of its screens where given.
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen:"))) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  korvex::useLinkedChartWindows(*korvexChartWindows());
  korvex::history::useLinkedDatabase(*korvexHistoryDatabase());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
