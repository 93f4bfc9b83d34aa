// `korvex_firstpaint HISTORY` starts the game window on the history file
// given, in a fresh folder as the program does, and quits once the history
// is open after the first paint, so that a start on a long history can be
// set beside one on an empty history.
#include "ui/platform/firstpaint.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "game/frmPlay.h"
#include "history/recorder.h"
#include "ui/language.h"
#include "ui/platform/desktopservices.h"

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  QApplication app(argc, argv);
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  korvex::Runtime runtime;
  runtime.programDir = QStringLiteral(KORVEX_RUNTIME_DIR);
  const korvex::Language language(runtime.programDir, QLocale::system());
  korvex::DesktopServices services(runtime.programDir, language.code());
  runtime.services = &services;
  korvex::history::Recorder history(QString::fromLocal8Bit(argv[1]), nullptr,
                                    korvex::history::Recorder::Opening::kLater);
  runtime.history = &history;
  korvex::frmPlay window(runtime);
  QObject::connect(&window, &korvex::frmPlay::happened, &history, &korvex::history::Recorder::follow);
  korvex::afterFirstPaint([&history] {
    history.open();
    history.flush();
    QCoreApplication::exit(0);
  });
  window.show();
  return QApplication::exec();
}
