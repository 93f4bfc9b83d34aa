#include "ui/statistics/charthover.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineF>
#include <QMouseEvent>
#include <QToolTip>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <limits>

namespace korvex {

namespace {

// How near, in pixels, the pointer must come to a point, or to its mark's
// edge if that is farther: a line of one point has no line to rest on.
constexpr qreal kReach = 8;

// The words for a series' points or a set's bars, kept as a child of it.
template <class Place>
class Words : public QObject {
 public:
  Words(QObject* told, std::function<QString(Place)> text) : QObject(told), text(std::move(text)) {}
  const std::function<QString(Place)> text;
};
using PointWords = Words<const QPointF&>;
using BarWords = Words<int>;

template <class W>
const W* wordsOf(const QObject* told) {
  for (const QObject* child : told->children()) {
    if (const auto* words = dynamic_cast<const W*>(child)) return words;
  }
  return nullptr;
}

// What the pointer at `at`, in the chart's own coordinates, rests on, worded;
// empty when it rests on nothing told.
QString figuresAt(QChart& chart, const QPointF& at) {
  QString text;
  qreal nearest = std::numeric_limits<qreal>::infinity();
  for (QAbstractSeries* series : chart.series()) {
    if (auto* points = qobject_cast<QXYSeries*>(series)) {
      const PointWords* words = wordsOf<PointWords>(points);
      // A line of one point draws nothing there unless it marks its points.
      const bool drawn =
          points->count() > 1 || points->pointsVisible() || points->type() == QAbstractSeries::SeriesTypeScatter;
      if (words == nullptr || !drawn) continue;
      const qreal reach = std::max(kReach, points->markerSize() / 2);
      for (const QPointF& point : points->points()) {
        const qreal distance = QLineF(chart.mapToPosition(point, points), at).length();
        if (distance <= reach && distance <= nearest) {
          nearest = distance;
          text = words->text(point);
        }
      }
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series); bars != nullptr && bars->count() == 1) {
      // Bar n stands at n, as wide as the series' bar width.
      QBarSet* set = bars->barSets().front();
      const BarWords* words = wordsOf<BarWords>(set);
      const QPointF value = chart.mapToValue(at, bars);
      const auto index = static_cast<int>(std::lround(value.x()));
      if (words != nullptr && index >= 0 && index < set->count() &&
          std::abs(value.x() - index) <= bars->barWidth() / 2 && value.y() >= 0 && value.y() <= set->at(index)) {
        nearest = 0;
        text = words->text(index);
      }
    }
  }
  return text;
}

// Tells, on each move of the pointer over a chart view's viewport, what it
// rests on.
class PointerWatch : public QObject {
 public:
  explicit PointerWatch(QChartView* view) : QObject(view), view_(view) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      QChart* chart = view_->chart();
      const QString text = chart == nullptr
                               ? QString()
                               : figuresAt(*chart, chart->mapFromScene(view_->mapToScene(move->position().toPoint())));
      // The event's place, not the cursor's: a window system may not have
      // moved the cursor yet.
      QToolTip::showText(move->globalPosition().toPoint(), text, view_->viewport());
    } else if (event->type() == QEvent::Leave) {
      QToolTip::hideText();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QChartView* view_;
};

}  // namespace

void tellFiguresUnderThePointer(QChartView* view) { view->viewport()->installEventFilter(new PointerWatch(view)); }

void tellPointOnHover(QXYSeries* series, std::function<QString(const QPointF&)> text) {
  new PointWords(series, std::move(text));
}

void tellBarOnHover(QBarSet* bars, std::function<QString(int)> text) { new BarWords(bars, std::move(text)); }

}  // namespace korvex
