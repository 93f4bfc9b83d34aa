// What a start leaves for later: the chart windows come from their module at
// their first opening (and a program without the module says why it cannot
// show them), the sound library with the first sound, and the history's file,
// Qt SQL and SQLite with its opening.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>

#include "history/recorder.h"
#include "ui/chartwindows/chartwindows.h"
#include "ui/platform/desktopservices.h"

namespace {

bool loaded(const char* library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

bool drawsCharts(const QWidget& window) {
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (child->inherits("QChartView")) return true;
  }
  return false;
}

TEST(ChartModule, LoadsTheChartLibraryOnlyWithTheWindows) {
  EXPECT_FALSE(loaded("libQt6Charts"));
  QTemporaryDir folder;
  korvex::history::Recorder recorder(folder.filePath(QStringLiteral("history.sqlite")));
  QWidget game;
  QString why;
  const korvex::ChartWindows* windows = korvex::chartWindows(why);
  ASSERT_NE(windows, nullptr) << why.toStdString();
  EXPECT_TRUE(loaded("libQt6Charts"));

  QWidget* statistics = windows->statistics(recorder, folder.path(), {}, &game);
  windows->openStatistics(statistics);
  EXPECT_EQ(statistics->objectName(), QStringLiteral("statistics"));
  EXPECT_TRUE(drawsCharts(*statistics));
  QWidget* analysis = windows->analysis(folder.path(), {}, &game);
  EXPECT_EQ(analysis->objectName(), QStringLiteral("analysis"));
  EXPECT_TRUE(drawsCharts(*analysis));
  EXPECT_EQ(korvex::chartWindows(why), windows);
}

TEST(ChartModule, AProgramWithoutTheModuleSaysWhy) {
  QTemporaryDir folder;
  const QString alone = folder.filePath(QStringLiteral("alone"));
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), alone));
  QProcess program;
  program.start(alone, {QStringLiteral("--without-module")});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0);
  const QString said = QString::fromUtf8(program.readAllStandardOutput());
  EXPECT_TRUE(said.startsWith(QStringLiteral("The charts cannot be shown: "))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("kor-vex-charts"))) << said.toStdString();
}

TEST(StartLibraries, TheSoundLibraryComesWithTheFirstSound) {
  korvex::DesktopServices services({}, {});
  EXPECT_FALSE(loaded("libcanberra"));
  services.sndPlaySoundA("missing.wav", korvex::Services::kSoundAsync);
  EXPECT_TRUE(loaded("libcanberra"));
}

// In a program of its own, which has loaded nothing of another test.
TEST(StartLibraries, QtSqlAndSqliteComeWithTheHistory) {
  QProcess program;
  program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--history-libraries")});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_EQ(program.readAllStandardOutput(), "before: none; after: libQt6Sql libsqlite3");
}

TEST(StartHistory, AHistoryOpenedLaterIsOpenedOnlyThen) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("history.sqlite"));
  {
    korvex::history::Recorder later(path, nullptr, korvex::history::Recorder::Opening::kLater);
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(path));
    later.open();
    later.flush();
    EXPECT_TRUE(QFile::exists(path));
  }
  // Never opened and handed nothing, it leaves no file behind.
  QFile::remove(path);
  { korvex::history::Recorder unopened(path, nullptr, korvex::history::Recorder::Opening::kLater); }
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Run from a folder without the module: what the player would be told.
  if (argc == 2 && std::strcmp(argv[1], "--without-module") == 0) {
    QString why;
    if (korvex::chartWindows(why) != nullptr) return 1;
    std::fputs(qPrintable(why), stdout);
    return 0;
  }
  // Which of the history's libraries a program holds before and after the
  // history opens.
  if (argc == 2 && std::strcmp(argv[1], "--history-libraries") == 0) {
    const auto held = [] {
      std::string names;
      for (const char* library : {"libQt6Sql", "libsqlite3"}) {
        if (loaded(library)) names += std::string(names.empty() ? "" : " ") + library;
      }
      return names.empty() ? std::string("none") : names;
    };
    const std::string before = held();
    QTemporaryDir folder;
    korvex::history::Recorder recorder(folder.filePath(QStringLiteral("history.sqlite")));
    recorder.flush();
    std::printf("before: %s; after: %s", before.c_str(), held().c_str());
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
