#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

class QAbstractAxis;
class QChart;

namespace korvex {

// A chart in the colours and font of the window that shows it, so that it
// reads on a dark desktop and at any scale; a title only when given one.
QChart* styledChart(const QPalette& palette, const QFont& font, const QString& title = {});
// An axis of such a chart, with its title.
void styleAxis(QAbstractAxis* axis, const QPalette& palette, const QFont& font, const QString& title);

}  // namespace korvex
