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
    // Columns inside those already known to change need no look; the first
    // and last differing ones outside them are found by halving.
    const auto same = [&](int from, int to) {
      const std::size_t offset = static_cast<std::size_t>(from) * bytes;
      return std::memcmp(a + offset, b + offset, static_cast<std::size_t>(to - from) * bytes) == 0;
    };
    if (!same(0, left)) {
      int low = 0;          // columns before `low` match
      int high = left - 1;  // column `high` or one before it differs
      while (low < high) {
        const int middle = (low + high) / 2;
        if (same(low, middle + 1)) {
          low = middle + 1;
        } else {
          high = middle;
        }
      }
      left = low;
    }
    if (!same(right + 1, width)) {
      int low = right + 1;   // column `low` or one after it differs
      int high = width - 1;  // columns after `high` match
      while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (same(middle, high + 1)) {
          high = middle - 1;
        } else {
          low = middle;
        }
      }
      right = high;
    }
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
