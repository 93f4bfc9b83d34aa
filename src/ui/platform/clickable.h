#pragma once

#include <QLabel>

namespace korvex {

// A label that reports clicks: a press and release of the left button over
// it, or Space while it has the keyboard focus. A hidden label receives no
// mouse or key events, so it takes no clicks.
class Clickable : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace korvex
