#include "ui/platform/picture.h"

#include <QPixmap>

namespace korvex {

Picture::Picture(QWidget* parent) : Clickable(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void Picture::setPicture(const QImage& picture) {
  if (picture.cacheKey() == picture_.cacheKey()) return;
  picture_ = picture;
  setPixmap(QPixmap::fromImage(picture));
}

void Picture::setPicture(const Picture& other) {
  if (other.picture_.cacheKey() == picture_.cacheKey()) return;
  picture_ = other.picture_;
  setPixmap(other.pixmap());
}

}  // namespace korvex
