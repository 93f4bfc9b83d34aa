// The bare window alone from the start of its program to its first paint,
// linked with no more than it uses: what any program of stock Qt widgets
// with the game's menus and size pays, to set the game's start beside.
#include <QApplication>

#include "barewindow.h"
#include "ui/platform/firstpaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  korvex::quitAtFirstPaint();
  korvex::bench::BareWindow window;
  window.show();
  return QApplication::exec();
}
