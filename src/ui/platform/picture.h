#pragma once

#include <QImage>

#include "ui/platform/clickable.h"

namespace korvex {

// A picture holder: shows its picture unscaled from its top-left corner and
// reports clicks.
class Picture : public Clickable {
  Q_OBJECT
 public:
  explicit Picture(QWidget* parent = nullptr);

  // Shows `picture`; the same image again (not merely an equal one) changes
  // and repaints nothing.
  void setPicture(const QImage& picture);
  // Shows the picture of another holder, sharing what it has already made
  // ready for the screen.
  void setPicture(const Picture& other);
  const QImage& picture() const { return picture_; }

 private:
  void showPicture(const QImage& picture, const QPixmap& pixmap);

  QImage picture_;
};

}  // namespace korvex
