#pragma once

#include <QFont>
#include <QPalette>
#include <QSize>
#include <QString>

class QAbstractAxis;
class QChart;
class QValueAxis;

namespace korvex {

// A chart in the colours and font of the window that shows it, so that it
// reads on a dark desktop and at any scale; a title only when given one.
QChart* styledChart(const QPalette& palette, const QFont& font, const QString& title = {});
// The least room `chart` needs for its texts to show whole in `font`, the
// font of its axes and legend: its title, its axes' labels and titles (a
// title at a side runs along the plot's height) and its legend's names.
QSize chartRoom(const QChart& chart, const QFont& font);
// Ticks on whole, round numbers (1, 2 or 5 times a power of ten), at most
// six steps over `low` .. `high`, the range starting and ending on a tick:
// no label falls between whole numbers, repeats or is skipped.
void roundTicks(QValueAxis* axis, double low, double high);
// Widens `axis` a little past both ends, or past its high end alone, so that
// a point or a bar at an end is drawn whole; the ticks stay where they are.
void leaveRoom(QValueAxis* axis, bool bothEnds = true);
// An axis of such a chart, with its title.
void styleAxis(QAbstractAxis* axis, const QPalette& palette, const QFont& font, const QString& title);

}  // namespace korvex
