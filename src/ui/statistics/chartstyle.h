#pragma once

#include <QFont>
#include <QPalette>
#include <QSize>
#include <QString>

class QAbstractAxis;
class QChart;

namespace korvex {

// A chart in the colours and font of the window that shows it, so that it
// reads on a dark desktop and at any scale; a title only when given one.
QChart* styledChart(const QPalette& palette, const QFont& font, const QString& title = {});
// The least room a chart needs for its axes' labels and its legend to show
// whole in `font`: it grows with the font.
QSize chartRoom(const QFont& font);
// An axis of such a chart, with its title.
void styleAxis(QAbstractAxis* axis, const QPalette& palette, const QFont& font, const QString& title);

}  // namespace korvex
