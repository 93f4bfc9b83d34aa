#pragma once

#include <QColor>

#include "ui/platform/clickable.h"

namespace korvex {

// A text label that reports clicks, drawn in a colour of its own, with a
// focus frame while the keyboard has brought the focus to it.
class Label : public Clickable {
  Q_OBJECT
 public:
  using Clickable::Clickable;

  void setTextColor(const QColor& color);
  const QColor& textColor() const { return color_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_ = Qt::black;
};

}  // namespace korvex
