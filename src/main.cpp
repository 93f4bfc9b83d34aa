#include <QApplication>
#include <iostream>

#include "advisor/cachefolder.h"
#include "game/frmPlay.h"
#include "ui/language.h"
#include "ui/platform/desktopservices.h"
#include "ui/platform/quitsignals.h"
#include "version.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The desktop matches the window to the program's menu entry by these.
  QApplication::setApplicationName(QStringLiteral("kor-vex"));
  QApplication::setApplicationVersion(QString::fromLatin1(korvex::kVersion));
  QApplication::setDesktopFileName(QString::fromLatin1(korvex::kAppId));
  korvex::Runtime runtime;
  runtime.programDir = QCoreApplication::applicationDirPath();
  // Qt takes a relative XDG_CACHE_HOME or HOME as it is, under the current folder.
  runtime.cacheDir = QString::fromStdString(korvex::advisor::cacheFolder("kor-vex", std::cerr).string());
  const korvex::Language language(runtime.programDir, QLocale::system());
  korvex::DesktopServices services(runtime.programDir, language.code());
  runtime.services = &services;

  korvex::frmPlay window(runtime);
  const korvex::QuitSignals quitSignals(&window);
  window.show();
  return QApplication::exec();
}
