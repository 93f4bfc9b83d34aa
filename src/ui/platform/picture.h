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

  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }

 private:
  QImage picture_;
};

}  // namespace korvex
