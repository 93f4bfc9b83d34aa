#include "ui/platform/label.h"

#include <QEvent>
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

// QLabel gives a label that can take the focus a whole text document, built
// when the label is first shown or its text is set. A Label paints its own
// text, and nothing else reads that document before the label first has the
// focus, when QLabel builds it anyway; so it is left until then.
bool Label::event(QEvent* event) {
  // QLabel's own handling of Polish is what is passed over.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  if (event->type() == QEvent::Polish) return QFrame::event(event);
  return Clickable::event(event);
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
