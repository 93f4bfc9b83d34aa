/*
 * Shows a tip at the pointer while a chart element reports being hovered and hides it when the
 * pointer leaves. Each connection has the chart element as its context, so it ends with that
 * element.
 */
#include "ui/statistics/charthover.h"

#include <QBarSet>
#include <QCursor>
#include <QToolTip>
#include <QXYSeries>
#include <algorithm>
#include <cmath>

namespace korvex {

namespace {

void tell(bool on, const QString& text) {
  if (on) {
    QToolTip::showText(QCursor::pos(), text);
  } else {
    QToolTip::hideText();
  }
}

}  // namespace

void tellPointOnHover(QXYSeries* series, std::function<QString(const QPointF&)> text) {
  QObject::connect(series, &QXYSeries::hovered, series, [series, text = std::move(text)](const QPointF& at, bool on) {
    const QList<QPointF> points = series->points();
    // Without points min_element would return the end, which must not be dereferenced.
    if (points.isEmpty()) return;
    // Nearness counts along x alone; of two points equally near, the earlier wins.
    const auto nearest = std::ranges::min_element(points, [at](const QPointF& a, const QPointF& b) {
      return std::abs(a.x() - at.x()) < std::abs(b.x() - at.x());
    });
    tell(on, text(*nearest));
  });
}

void tellBarOnHover(QBarSet* bars, std::function<QString(int)> text) {
  QObject::connect(bars, &QBarSet::hovered, bars,
                   [text = std::move(text)](bool on, int index) { tell(on, text(index)); });
}

}  // namespace korvex
