// A whole program run from its start to the first paint of its window, for
// timing from outside beside a bare window: `korvex_firstpaint game` builds the
// game window in a fresh folder as the program does, `korvex_firstpaint bare`
// a plain window with the same menus and size. Each quits at its first paint.
#include <QApplication>
#include <QDir>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "barewindow.h"
#include "game/frmPlay.h"
#include "ui/language.h"
#include "ui/platform/desktopservices.h"

namespace {

class QuitOnPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 || (std::strcmp(argv[1], "game") != 0 && std::strcmp(argv[1], "bare") != 0)) return 2;
  QApplication app(argc, argv);
  QuitOnPaint quit;
  app.installEventFilter(&quit);
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  korvex::Runtime runtime;
  runtime.programDir = QStringLiteral(KORVEX_RUNTIME_DIR);
  const korvex::Language language(runtime.programDir, QLocale::system());
  korvex::DesktopServices services(runtime.programDir, language.code());
  runtime.services = &services;
  std::unique_ptr<QWidget> window;
  if (std::strcmp(argv[1], "game") == 0) {
    window = std::make_unique<korvex::frmPlay>(runtime);
  } else {
    window = std::make_unique<korvex::bench::BareWindow>();
  }
  window->show();
  return QApplication::exec();
}
