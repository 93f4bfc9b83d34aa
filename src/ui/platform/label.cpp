#include "ui/platform/label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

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
  if (hasFocus()) {
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
}

}  // namespace korvex
