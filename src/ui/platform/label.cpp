#include "ui/platform/label.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <iterator>

namespace korvex {

// A Label draws its text as plain text, and so QLabel must take it as such:
// a name read from the score file that looks like markup would otherwise have
// QLabel build a document for it and read any picture it names.
Label::Label(QWidget* parent) : Clickable(parent) { setTextFormat(Qt::PlainText); }

// The colour is kept apart from the palette and applied when the label is
// painted: setting a palette costs a style update, far more than the hint
// pass may spend on colouring its captions after every roll. Another visible
// colour changes only the pixels the text inks, so only those are repainted,
// and not the neighbours the label overlaps by a row; a hidden label draws
// nothing, so its ink is not worked out.
void Label::setTextColor(const QColor& color) {
  if (color_ == color) return;
  const bool sameInk = (color_.alpha() != 0) == (color.alpha() != 0);
  const QRect changed = sameInk && isVisible() ? inkedArea() : rect();
  color_ = color;
  update(changed);
}

void Label::setSingleLine(bool on) {
  if (singleLine_ == on) return;
  singleLine_ = on;
  update();
}

QString Label::shownText() const {
  return singleLine_ ? fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()) : text();
}

bool Label::elided() const { return shownText() != text(); }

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

Label::Look Label::look() const {
  return {text(),
          contentsRect(),
          font(),
          color_.alpha() != 0,
          palette().cacheKey(),
          style(),
          static_cast<int>(alignment()),
          layoutDirection(),
          wordWrap(),
          singleLine_,
          isEnabled(),
          devicePixelRatio()};
}

void Label::drawText(QPainter& painter) const {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, color_);
  const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()).toInt()) |
                    (wordWrap() && !singleLine_ ? Qt::TextWordWrap : 0);
  style()->drawItemText(&painter, contentsRect(), flags, colours, isEnabled(), shownText(), QPalette::WindowText);
}

// Labels overlap their neighbours by a row, so a label is often asked to
// repaint only a strip along its edge, which its text seldom reaches. Where
// the text inks is found once for each look by drawing it aside.
const QRect& Label::inkedArea() {
  const Look now = look();
  if (now == inkedLook_) return inked_;
  QImage aside((size() * now.ratio), QImage::Format_ARGB32_Premultiplied);
  aside.setDevicePixelRatio(now.ratio);
  aside.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
  aside.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
  aside.fill(Qt::transparent);
  QPainter painter(&aside);
  painter.setFont(font());
  painter.setLayoutDirection(layoutDirection());
  drawText(painter);
  painter.end();
  const auto inks = [](QRgb pixel) { return qAlpha(pixel) != 0; };
  QRect pixels;
  for (int y = 0; y < aside.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(aside.constScanLine(y));
    const QRgb* first = std::find_if(row, row + aside.width(), inks);
    if (first == row + aside.width()) continue;
    const QRgb* last =
        std::find_if(std::reverse_iterator(row + aside.width()), std::reverse_iterator(first), inks).base();
    pixels |= QRect(static_cast<int>(first - row), y, static_cast<int>(last - first), 1);
  }
  inked_ = pixels.isEmpty() ? QRect()
                            : QRectF(pixels.x() / now.ratio, pixels.y() / now.ratio, pixels.width() / now.ratio,
                                     pixels.height() / now.ratio)
                                  .toAlignedRect()
                                  .adjusted(-1, -1, 1, 1);
  inkedLook_ = now;
  return inked_;
}

void Label::paintEvent(QPaintEvent* event) {
  const bool inked = event->rect() == rect() || inkedArea().intersects(event->rect());
  if (!inked && !hasFocus()) return;
  QPainter painter(this);
  if (inked) drawText(painter);
  if (hasFocus()) {
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
}

}  // namespace korvex
