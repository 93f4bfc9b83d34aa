/*
 * Paints a die with QPainter, without any picture file. The face number selects cells of a small
 * grid, and each cell becomes a black circle offset from the centre of a white rounded rectangle.
 * The corners decide the pixel format and whether the background is transparent or white.
 */
#include "ui/art/dieface.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <array>
#include <vector>

#include "ui/art/diesize.h"

namespace korvex {

namespace {

// Pip positions on a 3 x 3 grid: -1 / 0 / +1 in each direction.
std::vector<std::array<int, 2>> pipCells(int face) {
  switch (face) {
    case 1:
      return {{0, 0}};
    case 2:
      return {{-1, -1}, {1, 1}};
    case 3:
      return {{-1, -1}, {0, 0}, {1, 1}};
    case 4:
      return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    case 5:
      return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
    case 6:
      return {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    default:
      return {};
  }
}

}  // namespace

QImage drawDieFace(int face, int scale, DieCorners corners) {
  const bool clear = corners == DieCorners::kClear;
  QImage image(kDieWidth * scale, kDieHeight * scale,
               clear ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  image.fill(clear ? Qt::transparent : Qt::white);
  // With clear corners such a face goes on: the outline is drawn and the empty cell list adds no
  // pips.
  if (!clear && (face < 1 || face > 6)) return image;

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Coordinates below are logical, so at scale 2 the pen covers 4 pixels.
  painter.scale(scale, scale);

  // A 2 px pen centred on a pixel boundary keeps the straight sides crisp.
  painter.setPen(QPen(Qt::black, 2.0));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(2, 2, kDieWidth - 4, kDieHeight - 4), kDieCornerRadius, kDieCornerRadius);

  const QPointF centre(kDieWidth / 2.0, kDieHeight / 2.0);
  const qreal stepX = 20.0;
  const qreal stepY = 18.5;
  const qreal radius = 6.5;
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  // Cell (-1, -1) lands at (19, 18), one step left and up from the centre (39, 36.5).
  for (const auto& cell : pipCells(face))
    painter.drawEllipse(centre + QPointF(cell[0] * stepX, cell[1] * stepY), radius, radius);

  return image;
}

}  // namespace korvex
