#include "ui/art/eyeicon.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace korvex {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kDarkGrey(128, 128, 128);
const QColor kLightGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);

// The eye is laid out on a 32-unit grid; pens stay whole pixels at any size
// so that nothing is blended and only the colours above appear.
const QPointF kLeftCorner(2, 18);
const QPointF kRightCorner(30, 18);
const QPointF kUpperControl(16, 2);
const QPointF kLowerControl(16, 29);
const QPointF kLidControl(16, 10);
const QPointF kIrisCentre(16, 18);

QPointF onUpperCurve(qreal t) {
  const qreal u = 1 - t;
  return u * u * kLeftCorner + 2 * u * t * kUpperControl + t * t * kRightCorner;
}

QPainterPath curve(const QPointF& control) {
  QPainterPath path(kLeftCorner);
  path.quadTo(control, kRightCorner);
  return path;
}

QPainterPath between(const QPointF& upper, const QPointF& lower) {
  QPainterPath path = curve(upper);
  path.quadTo(lower, kLeftCorner);
  return path;
}

QPainterPath circle(qreal radius) {
  QPainterPath path;
  path.addEllipse(kIrisCentre, radius, radius);
  return path;
}

// Pens are whole pixels wide at 32 pixels and below; above, they grow with
// the eye so that it keeps its proportions.
QPen eyePen(const QColor& colour, int width, int size) {
  return QPen(colour, width * std::max(1, qRound(size / 32.0)));
}

}  // namespace

void paintEye(QPainter& painter, int size) {
  const QTransform toPixels = QTransform::fromScale(size / 32.0, size / 32.0);
  const QPainterPath opening = between(kUpperControl, kLowerControl);

  // Small sizes stay aliased in flat colours; large ones can afford smooth edges.
  painter.setRenderHint(QPainter::Antialiasing, size > 32);
  painter.fillPath(toPixels.map(opening), kWhite);
  painter.fillPath(toPixels.map(opening.intersected(circle(6.5))), kNavy);
  painter.fillPath(toPixels.map(opening.intersected(circle(size >= 32 ? 5.5 : 4.5))), kBlue);
  painter.fillPath(toPixels.map(circle(2.5)), kBlack);
  if (size >= 32) painter.fillRect(toPixels.mapRect(QRectF(17, 15, 2, 2)), kWhite);

  // The upper lid hangs over the top of the iris.
  painter.fillPath(toPixels.map(between(kUpperControl, kLidControl)), kLightGrey);
  painter.setPen(eyePen(kDarkGrey, 1, size));
  painter.drawPath(toPixels.map(curve(kLowerControl)));
  painter.setPen(eyePen(kBlack, size >= 32 ? 2 : 1, size));
  painter.drawPath(toPixels.map(curve(kUpperControl)));

  // Lashes fan out from the upper lid, away from a point below the eye.
  // At 16 pixels five lashes would run together, so only three are drawn.
  painter.setPen(eyePen(kBlack, 1, size));
  const QPointF hub(16, 30);
  const QList<qreal> lashes = size >= 32 ? QList<qreal>{0.2, 0.35, 0.5, 0.65, 0.8} : QList<qreal>{0.25, 0.5, 0.75};
  for (const qreal t : lashes) {
    const QPointF root = onUpperCurve(t);
    const QPointF away = root - hub;
    const QPointF tip = root + away * (4.0 / std::hypot(away.x(), away.y()));
    painter.drawLine(toPixels.map(root), toPixels.map(tip));
  }
}

QImage drawEyeImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintEye(painter, size);
  return image;
}

QIcon drawEyeIcon() {
  QIcon icon;
  for (const int size : {32, 16}) icon.addPixmap(QPixmap::fromImage(drawEyeImage(size)));
  return icon;
}

}  // namespace korvex
