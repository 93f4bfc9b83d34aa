#include "ui/platform/picture.h"

#include <QPixmap>
#include <cstring>
#include <optional>

namespace korvex {

namespace {

// The part of the holder where `after` shows other pixels than `before`, in
// logical pixels; none when the two cannot be compared pixel for pixel.
std::optional<QRect> changedArea(const QImage& before, const QImage& after) {
  if (before.isNull() || after.isNull() || before.size() != after.size() || before.format() != after.format() ||
      before.devicePixelRatio() != after.devicePixelRatio() || before.depth() % 8 != 0 ||
      before.colorTable() != after.colorTable()) {
    return std::nullopt;
  }
  const auto bytes = static_cast<std::size_t>(before.depth() / 8);
  const int width = before.width();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * bytes;
  int left = width;
  int right = -1;
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < before.height(); ++y) {
    const uchar* a = before.constScanLine(y);
    const uchar* b = after.constScanLine(y);
    if (std::memcmp(a, b, rowBytes) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    // Only the columns outside those already known to change need a look:
    // the first and last differing bytes there give the columns.
    std::size_t from = 0;
    const std::size_t leftEnd = static_cast<std::size_t>(left) * bytes;
    while (from < leftEnd && a[from] == b[from]) ++from;
    if (from < leftEnd) left = static_cast<int>(from / bytes);
    std::size_t to = rowBytes;
    const std::size_t rightStart = static_cast<std::size_t>(right + 1) * bytes;
    while (to > rightStart && a[to - 1] == b[to - 1]) --to;
    if (to > rightStart) right = static_cast<int>((to - 1) / bytes);
  }
  if (top < 0) return QRect();
  const QRect changed(QPoint(left, top), QPoint(right, bottom));
  const qreal ratio = before.devicePixelRatio();
  return QRectF(changed.x() / ratio, changed.y() / ratio, changed.width() / ratio, changed.height() / ratio)
      .toAlignedRect();
}

}  // namespace

Picture::Picture(QWidget* parent) : Clickable(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void Picture::setPicture(const QImage& picture) {
  if (picture.cacheKey() == picture_.cacheKey()) return;
  showPicture(picture, QPixmap::fromImage(picture));
}

void Picture::setPicture(const Picture& other) {
  if (other.picture_.cacheKey() == picture_.cacheKey()) return;
  showPicture(other.picture_, other.pixmap());
}

// QLabel repaints the whole holder for a new pixmap, and with it every
// control that overlaps it. Where the new picture shares pixels with the old
// one, as die faces share their border, only the pixels that differ are
// repainted. A disabled holder may draw its picture otherwise, and one whose
// updates are held back keeps them so.
void Picture::showPicture(const QImage& picture, const QPixmap& pixmap) {
  const std::optional<QRect> changed = isEnabled() && updatesEnabled() ? changedArea(picture_, picture) : std::nullopt;
  picture_ = picture;
  if (!changed) {
    setPixmap(pixmap);
    return;
  }
  setAttribute(Qt::WA_UpdatesDisabled, true);
  setPixmap(pixmap);
  setAttribute(Qt::WA_UpdatesDisabled, false);
  update(*changed);
}

}  // namespace korvex
