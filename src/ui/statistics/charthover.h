#pragma once

#include <QPointF>
#include <QString>
#include <functional>

class QBarSet;
class QChartView;
class QXYSeries;

namespace korvex {

// While the pointer rests on `view`'s chart, a tip tells the figures of what
// it rests on, as the series' words below have them; the tip goes when the
// pointer rests on nothing told or leaves the chart.
void tellFiguresUnderThePointer(QChartView* view);
// A point of `series` near the pointer is told as `text` words it; of points
// equally near, the one drawn last.
void tellPointOnHover(QXYSeries* series, std::function<QString(const QPointF&)> text);
// A bar of `bars`, the one set of its series, is told as `text` words it for
// the bar's index.
void tellBarOnHover(QBarSet* bars, std::function<QString(int)> text);

}  // namespace korvex
