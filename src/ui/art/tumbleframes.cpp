#include "ui/art/tumbleframes.h"

#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <array>

#include "ui/art/diesize.h"

namespace korvex {

namespace {

constexpr int kSide = 44;   // front face edge length
constexpr int kDepth = 14;  // how far the back face is shifted, in x and in y

// QPainter cannot draw into an indexed image, so the cube is drawn aliased
// in RGB and every non-white pixel becomes index 1.
QImage toTwoColour(const QImage& rgb) {
  QImage indexed(kDieWidth, kDieHeight, QImage::Format_Indexed8);
  QList<QRgb> table(256, qRgb(0, 0, 0));
  table[0] = qRgb(255, 255, 255);
  indexed.setColorTable(table);
  for (int y = 0; y < kDieHeight; ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* dst = indexed.scanLine(y);
    for (int x = 0; x < kDieWidth; ++x) dst[x] = (src[x] & 0xFFFFFF) == 0xFFFFFF ? 0 : 1;
  }
  return indexed;
}

}  // namespace

QImage drawTumbleFrame(int frame) {
  QImage rgb(kDieWidth, kDieHeight, QImage::Format_RGB32);
  rgb.fill(Qt::white);
  if (frame < 1 || frame > 4) return toTwoColour(rgb);

  // The back face lies toward the viewer's corner: up for frames 1-2,
  // left for frames 1 and 4.
  const int dx = (frame == 1 || frame == 4) ? -kDepth : kDepth;
  const int dy = (frame <= 2) ? -kDepth : kDepth;

  // Centre the whole cube, front and back faces together, in the image.
  const QPoint origin((kDieWidth - kSide - kDepth) / 2 + (dx < 0 ? kDepth : 0),
                      (kDieHeight - kSide - kDepth) / 2 + (dy < 0 ? kDepth : 0));
  const std::array<QPoint, 4> front = {origin, origin + QPoint(kSide, 0), origin + QPoint(kSide, kSide),
                                       origin + QPoint(0, kSide)};
  std::array<QPoint, 4> back;
  for (int i = 0; i < 4; ++i) back[i] = front[i] + QPoint(dx, dy);

  // The back corner pointing away from the viewer is hidden, with its three edges.
  const int hidden = dx < 0 ? (dy < 0 ? 2 : 1) : (dy < 0 ? 3 : 0);

  QPainter painter(&rgb);
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (int i = 0; i < 4; ++i) {
    const int next = (i + 1) % 4;
    painter.drawLine(front[i], front[next]);
    if (i != hidden && next != hidden) painter.drawLine(back[i], back[next]);
    if (i != hidden) painter.drawLine(front[i], back[i]);
  }

  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(origin) + QPointF(kSide / 2.0, kSide / 2.0), 6.0, 6.0);
  painter.end();

  return toTwoColour(rgb);
}

}  // namespace korvex
