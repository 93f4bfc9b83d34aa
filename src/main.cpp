#include <QApplication>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "advisor/xdgfolders.h"
#include "game/frmPlay.h"
#include "history/database.h"
#include "history/recorder.h"
#include "ui/language.h"
#include "ui/platform/desktopservices.h"
#include "ui/platform/firstpaint.h"
#include "ui/platform/quitsignals.h"
#include "version.h"

namespace {

// The player's history of games, whatever folder the game starts in. Qt
// takes a relative XDG_DATA_HOME or HOME as it is, under the current folder.
QString historyPath() {
  const std::filesystem::path folder = korvex::advisor::dataFolder("kor-vex", std::cerr);
  return folder.empty() ? QString() : QString::fromStdString((folder / "history.sqlite").string());
}

constexpr char kUsage[] = "usage: kor-vex [--help | --version | --export-history FILE|- | --import-history FILE|-]\n";

bool isHistoryOption(const char* argument) {
  return std::strcmp(argument, "--export-history") == 0 || std::strcmp(argument, "--import-history") == 0;
}

bool isInfoOption(const char* argument) {
  return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "--version") == 0;
}

void printHelp() {
  std::printf("Kor-Vex %s: a dice game for one player in one window.\n\n%s\n", korvex::kVersion, kUsage);
  std::fputs(
      "The game keeps its high-score list in hscore.scr in the folder it starts in,\n"
      "and every game played in history.sqlite in $XDG_DATA_HOME/kor-vex\n"
      "(by default ~/.local/share/kor-vex).\n\n"
      "  --help                   print this text and exit\n"
      "  --version                print the version and exit\n"
      "  --export-history FILE    write every game kept to FILE (- for standard\n"
      "                           output) as JSON Lines, one game a line, and exit\n"
      "  --import-history FILE    add the games of FILE (- for standard input) that\n"
      "                           are not kept yet, and exit\n",
      stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Help and the version answer before any window, and so without a display.
  if (argc > 1 && isInfoOption(argv[1])) {
    if (argc != 2) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
      printHelp();
    } else {
      std::printf("kor-vex %s\n", korvex::kVersion);
    }
    return 0;
  }
  // Export and import run without a window, and so without a display.
  if (argc > 1 && isHistoryOption(argv[1])) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kor-vex"));
    if (argc != 3) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    QString why;
    const korvex::history::Database* database = korvex::history::database(why);
    if (database == nullptr) {
      std::fprintf(stderr, "kor-vex: the history cannot be used: %s\n", qPrintable(why));
      return 1;
    }
    return database->runCommand(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), historyPath());
  }

  QApplication app(argc, argv);
  // The desktop matches the window to the program's menu entry by these.
  QApplication::setApplicationName(QStringLiteral("kor-vex"));
  QApplication::setApplicationVersion(QString::fromLatin1(korvex::kVersion));
  QApplication::setDesktopFileName(QString::fromLatin1(korvex::kAppId));
  korvex::Runtime runtime;
  runtime.programDir = QCoreApplication::applicationDirPath();
  // Qt takes a relative XDG_CACHE_HOME or HOME as it is, under the current folder.
  runtime.cacheDir = QString::fromStdString(korvex::advisor::cacheFolder("kor-vex", std::cerr).string());
  if (const auto config = korvex::advisor::configFolder("kor-vex", std::cerr); !config.empty()) {
    runtime.settingsFile = QString::fromStdString((config / "kor-vex.conf").string());
  }
  const korvex::Language language(runtime.programDir, QLocale::system());
  korvex::DesktopServices services(runtime.programDir, language.code());
  runtime.services = &services;
  korvex::history::Recorder history(historyPath(), nullptr, korvex::history::Recorder::Opening::kLater);
  runtime.history = &history;

  korvex::frmPlay window(runtime);
  QObject::connect(&window, &korvex::frmPlay::happened, &history, &korvex::history::Recorder::follow);
  const korvex::QuitSignals quitSignals(&window);
  korvex::afterFirstPaint([&history] { history.open(); });
  // Set, the program quits at its first paint, as the bare window it is
  // measured beside does: a start is counted as the player starts it, to an
  // end of its own. Callgrind's dump points would count as far without it
  // but leave the program running, to be killed at a moment guessed outside.
  if (qEnvironmentVariableIsSet("KORVEX_QUIT_AT_FIRST_PAINT")) korvex::quitAtFirstPaint();
  window.show();
  return QApplication::exec();
}
