// The statistics' charts, drawn in the colours and font of the window that
// shows them, so that they read on a dark desktop and at any scale.
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPalette>
#include <QValueAxis>
#include <algorithm>

#include "history/thinning.h"
#include "ui/statistics/charthover.h"
#include "ui/statistics/chartstyle.h"
#include "ui/statistics/statisticswindow.h"

namespace korvex {

QChart* StatisticsWindow::totalsHistogram(const history::Statistics& s, const QPalette& palette, const QFont& font) {
  QChart* chart = styledChart(palette, font, tr("Totals"));
  auto* games = new QBarSet(tr("Games"));
  games->setColor(palette.highlight().color());
  games->setBorderColor(palette.text().color());
  // A label every 50 points, at the left edge of its bar: bar n stands at n.
  auto* x = new QCategoryAxis;
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  x->setRange(-0.5, static_cast<double>(std::max<std::size_t>(s.histogram.size(), 1)) - 0.5);
  for (std::size_t bin = 0; bin < s.histogram.size(); ++bin) {
    *games << s.histogram[bin];
    if (bin % 5 == 0)
      x->append(QString::number(static_cast<int>(bin) * history::kBinWidth), static_cast<double>(bin) - 0.5);
  }
  tellBarOnHover(games, [histogram = s.histogram](int bin) {
    return tr("Totals %1-%2, games: %3")
        .arg(bin * history::kBinWidth)
        .arg(bin * history::kBinWidth + history::kBinWidth - 1)
        .arg(histogram[static_cast<std::size_t>(bin)]);
  });
  auto* series = new QBarSeries;
  series->append(games);
  series->setBarWidth(1.0);
  chart->addSeries(series);
  leaveRoom(x);
  // The first label's category starts at the axis' end, so no line of it
  // stands in the plot.
  x->setStartValue(x->min());
  styleAxis(x, palette, font, tr("Total, in steps of 10"));
  auto* y = new QValueAxis;
  roundTicks(y, 0, s.histogram.empty() ? 1 : *std::max_element(s.histogram.begin(), s.histogram.end()));
  // The bars stand on the axis.
  leaveRoom(y, false);
  styleAxis(y, palette, font, tr("Games"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  chart->legend()->hide();
  return chart;
}

// One value a game and the mean of the last ten, against the game's number.
QChart* StatisticsWindow::overTime(const OverTime& what, std::size_t columns, const QPalette& palette,
                                   const QFont& font) {
  QChart* chart = styledChart(palette, font, what.title);
  auto* values = new QLineSeries;
  values->setName(what.valueName);
  auto* mean = new QLineSeries;
  mean->setName(tr("Mean of the last 10"));
  // No more points than the chart's columns of pixels can show apart.
  const auto drawn = [columns](const std::vector<double>& line) {
    QList<QPointF> points;
    for (const std::size_t i : history::pointsToDraw(line, columns)) {
      points << QPointF(static_cast<double>(i + 1), line[i]);
    }
    return points;
  };
  values->replace(drawn(what.values));
  mean->replace(drawn(what.means));
  const double highest = std::max(10.0, what.values.empty() ? 0.0 : *std::ranges::max_element(what.values));
  values->setPen(QPen(palette.highlight().color(), 1));
  // Few games each show as a circle, so that a single one shows at all; the
  // legend shows the circle too.
  constexpr int kMostMarked = 50;
  values->setPointsVisible(values->count() <= kMostMarked);
  values->setMarkerSize(7);
  mean->setPen(QPen(palette.text().color(), 2, Qt::DashLine));
  for (const auto& [line, places] : {std::pair{values, what.whole ? 0 : 1}, std::pair{mean, 1}}) {
    tellPointOnHover(line, [name = line->name(), decimals = places](const QPointF& point) {
      return tr("Game %1, %2: %3")
          .arg(static_cast<int>(point.x()))
          .arg(name, QLocale().toString(point.y(), 'f', decimals));
    });
  }
  chart->addSeries(values);
  chart->addSeries(mean);
  auto* x = new QValueAxis;
  roundTicks(x, 1, std::max<double>(2, static_cast<double>(what.values.size())));
  leaveRoom(x);
  styleAxis(x, palette, font, tr("Game"));
  auto* y = new QValueAxis;
  roundTicks(y, 0, highest);
  leaveRoom(y);
  styleAxis(y, palette, font, what.valueName);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QLineSeries* series : {values, mean}) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  // The legend draws each line as the chart does, solid or dashed, and the
  // games as circles where they show as such.
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  if (values->pointsVisible()) chart->legend()->markers(values).front()->setShape(QLegend::MarkerShapeCircle);
  return chart;
}

}  // namespace korvex
