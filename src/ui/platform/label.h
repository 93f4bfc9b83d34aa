#pragma once

#include <QColor>
#include <QLabel>

namespace korvex {

// A text label that reports clicks. A hidden label receives no mouse events,
// so it takes no clicks.
class Label : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  void setTextColor(const QColor& color);
  const QColor& textColor() const { return color_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor color_ = Qt::black;
  bool pressed_ = false;
};

}  // namespace korvex
