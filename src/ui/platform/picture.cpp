#include "ui/platform/picture.h"

#include <QPixmap>

namespace korvex {

Picture::Picture(QWidget* parent) : Clickable(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void Picture::setPicture(const QImage& picture) {
  picture_ = picture;
  setPixmap(QPixmap::fromImage(picture));
}

}  // namespace korvex
