// The bare window alone from the start of its program to its first paint,
// linked with no more than it uses: what any program of stock Qt widgets
// with the game's menus and size pays, to set `korvex_firstpaint game` beside.
#include <QApplication>

#include "barewindow.h"
#include "quitonpaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  korvex::bench::QuitOnPaint quit;
  app.installEventFilter(&quit);
  korvex::bench::BareWindow window;
  window.show();
  return QApplication::exec();
}
