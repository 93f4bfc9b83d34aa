#include "ui/platform/clickable.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace korvex {

void Clickable::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

// A click is a press and a release of the left button over the same label.
void Clickable::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

// Space clicks as a button does; every other key goes on to the window, so
// Enter still rolls while a caption has the focus.
void Clickable::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    event->accept();
    if (!event->isAutoRepeat()) emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace korvex
