#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace korvex::bench {

// Ends the program's event loop at its first paint.
class QuitOnPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
    return false;
  }
};

}  // namespace korvex::bench
