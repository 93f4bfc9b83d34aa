#include "ui/platform/label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace korvex {

// The colour is kept apart from the palette and applied when the label is
// painted: setting a palette costs a style update, far more than the hint
// pass may spend on colouring its captions after every roll.
void Label::setTextColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  update();
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, color_);
  const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()).toInt()) |
                    (wordWrap() ? Qt::TextWordWrap : 0);
  style()->drawItemText(&painter, contentsRect(), flags, colours, isEnabled(), text(), QPalette::WindowText);
}

void Label::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

// A click is a press and a release of the left button over the same label.
void Label::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

}  // namespace korvex
