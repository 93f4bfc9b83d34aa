// The chart windows come from their module at their first opening, and a
// program without the module says why it cannot show them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "history/recorder.h"
#include "ui/chartwindows/chartwindows.h"

namespace {

// Looks in the process's own memory map, so the answer is about this moment; where the map cannot
// be opened it is false.
bool chartLibraryLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Charts");
}

bool drawsCharts(const QWidget& window) {
  // The search goes down through every level of children, so a chart nested in layouts or tabs is
  // found.
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (std::strcmp(child->metaObject()->className(), "QtCharts::QChartView") == 0) return true;
  }
  return false;
}

TEST(ChartModule, LoadsTheChartLibraryOnlyWithTheWindows) {
  // Holds only while nothing in this process has asked for the windows yet; a test placed before
  // this one must not call chartWindows.
  EXPECT_FALSE(chartLibraryLoaded());
  QTemporaryDir folder;
  korvex::history::Recorder recorder(folder.filePath(QStringLiteral("history.sqlite")));
  // Declared after the folder and the recorder, so it is destroyed before them, along with any
  // window parented to it.
  QWidget game;
  QString why;
  const korvex::ChartWindows* windows = korvex::chartWindows(why);
  ASSERT_NE(windows, nullptr) << why.toStdString();
  EXPECT_TRUE(chartLibraryLoaded());

  QWidget* statistics = windows->statistics(recorder, folder.path(), &game);
  windows->refreshStatistics(statistics);
  EXPECT_EQ(statistics->objectName(), QStringLiteral("statistics"));
  EXPECT_TRUE(drawsCharts(*statistics));
  QWidget* analysis = windows->analysis(folder.path(), &game);
  EXPECT_EQ(analysis->objectName(), QStringLiteral("analysis"));
  EXPECT_TRUE(drawsCharts(*analysis));
  // A second call must give the same pointer, not another set of windows.
  EXPECT_EQ(korvex::chartWindows(why), windows);
}

TEST(ChartModule, AProgramWithoutTheModuleSaysWhy) {
  QTemporaryDir folder;
  const QString alone = folder.filePath(QStringLiteral("alone"));
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), alone));
  QProcess program;
  // The argument sends the copy into main's early branch, which returns before any test runs, so
  // the child does not start this test again.
  program.start(alone, {QStringLiteral("--without-module")});
  ASSERT_TRUE(program.waitForFinished(60000));
  // The child exits with 1 if it did get the windows.
  EXPECT_EQ(program.exitCode(), 0);
  const QString said = QString::fromUtf8(program.readAllStandardOutput());
  EXPECT_TRUE(said.startsWith(QStringLiteral("The charts cannot be shown: "))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("kor-vex-charts"))) << said.toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Set before QApplication is constructed, which is when the platform is chosen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Run from a folder without the module: what the player would be told.
  if (argc == 2 && std::strcmp(argv[1], "--without-module") == 0) {
    QString why;
    if (korvex::chartWindows(why) != nullptr) return 1;
    std::fputs(qPrintable(why), stdout);
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
