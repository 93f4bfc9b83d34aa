// A whole program run from its start to the first paint of its window, for
// timing from outside beside a bare window: `korvex_firstpaint game` builds the
// game window in a fresh folder as the program does, with its history to be
// opened after the first paint, `korvex_firstpaint bare` a plain window with
// the same menus and size. Each quits at its first paint.
// `korvex_firstpaint game HISTORY` starts the game on the history file given
// and quits once the history is open after the first paint, so that a start
// on a long history can be set beside one on an empty history.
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
  const bool ofGame = argc >= 2 && argc <= 3 && std::strcmp(argv[1], "game") == 0;
  const bool ofBare = argc == 2 && std::strcmp(argv[1], "bare") == 0;
  if (!ofGame && !ofBare) return 2;
  const char* const historyFile = argc == 3 ? argv[2] : nullptr;
  QApplication app(argc, argv);
  korvex::bench::QuitOnPaint quit;
  if (historyFile == nullptr) app.installEventFilter(&quit);
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  korvex::Runtime runtime;
  runtime.programDir = QStringLiteral(KORVEX_RUNTIME_DIR);
  const korvex::Language language(runtime.programDir, QLocale::system());
  korvex::DesktopServices services(runtime.programDir, language.code());
  runtime.services = &services;
  std::unique_ptr<korvex::history::Recorder> history;
  std::unique_ptr<QWidget> window;
  if (ofGame) {
    const QString historyPath =
        historyFile ? QString::fromLocal8Bit(historyFile) : folder.filePath(QStringLiteral("history.sqlite"));
    history =
        std::make_unique<korvex::history::Recorder>(historyPath, nullptr, korvex::history::Recorder::Opening::kLater);
    runtime.history = history.get();
    auto game = std::make_unique<korvex::frmPlay>(runtime);
    QObject::connect(game.get(), &korvex::frmPlay::happened, history.get(), &korvex::history::Recorder::follow);
    korvex::afterFirstPaint([&history, historyFile] {
      history->open();
      if (historyFile == nullptr) return;
      history->flush();
      QCoreApplication::exit(0);
    });
    window = std::move(game);
  } else {
    window = std::make_unique<korvex::bench::BareWindow>();
  }
  window->show();
  return QApplication::exec();
}
