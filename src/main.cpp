#include <QApplication>
#include <QStandardPaths>

#include "game/frmPlay.h"
#include "ui/platform/desktopservices.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  korvex::Runtime runtime;
  runtime.programDir = QCoreApplication::applicationDirPath();
  runtime.cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  korvex::DesktopServices services(runtime.programDir);
  runtime.services = &services;

  korvex::frmPlay window(runtime);
  window.show();
  return QApplication::exec();
}
