// A whole program run from its start to the first paint of its window, for
// timing from outside beside a bare window: `korvex_firstpaint game` builds the
// game window in a fresh folder as the program does, with its history to be
// opened after the first paint, `korvex_firstpaint bare` a plain window with
// the same menus and size. Each quits at its first paint.
#include "ui/platform/firstpaint.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "barewindow.h"
#include "game/frmPlay.h"
#include "history/recorder.h"
#include "quitonpaint.h"
#include "ui/language.h"
#include "ui/platform/desktopservices.h"

int main(int argc, char* argv[]) {
  if (argc != 2 || (std::strcmp(argv[1], "game") != 0 && std::strcmp(argv[1], "bare") != 0)) return 2;
  QApplication app(argc, argv);
  korvex::bench::QuitOnPaint quit;
  app.installEventFilter(&quit);
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  korvex::Runtime runtime;
  runtime.programDir = QStringLiteral(KORVEX_RUNTIME_DIR);
  const korvex::Language language(runtime.programDir, QLocale::system());
  korvex::DesktopServices services(runtime.programDir, language.code());
  runtime.services = &services;
  std::unique_ptr<korvex::history::Recorder> history;
  std::unique_ptr<QWidget> window;
  if (std::strcmp(argv[1], "game") == 0) {
    history = std::make_unique<korvex::history::Recorder>(folder.filePath(QStringLiteral("history.sqlite")), nullptr,
                                                          korvex::history::Recorder::Opening::kLater);
    runtime.history = history.get();
    auto game = std::make_unique<korvex::frmPlay>(runtime);
    QObject::connect(game.get(), &korvex::frmPlay::happened, history.get(), &korvex::history::Recorder::follow);
    korvex::afterFirstPaint([&history] { history->open(); });
    window = std::move(game);
  } else {
    window = std::make_unique<korvex::bench::BareWindow>();
  }
  window->show();
  return QApplication::exec();
}
