#pragma once

#include <QPointF>
#include <QString>
#include <functional>

class QBarSet;
class QXYSeries;

namespace korvex {

// While the pointer rests on a line or its marks, a tip tells the figures of
// the point nearest to it, as `text` words them.
void tellPointOnHover(QXYSeries* series, std::function<QString(const QPointF&)> text);
// While it rests on a bar, the bar's figures, as `text` words them for the
// bar's index.
void tellBarOnHover(QBarSet* bars, std::function<QString(int)> text);

}  // namespace korvex
