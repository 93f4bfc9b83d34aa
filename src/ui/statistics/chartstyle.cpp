#include "ui/statistics/chartstyle.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>
#include <cmath>

namespace korvex {

QChart* styledChart(const QPalette& palette, const QFont& font, const QString& title) {
  auto* chart = new QChart;
  chart->setBackgroundBrush(palette.base());
  chart->setPlotAreaBackgroundVisible(false);
  if (!title.isEmpty()) {
    chart->setTitle(title);
    QFont titleFont = font;
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(palette.text());
  }
  chart->legend()->setFont(font);
  chart->legend()->setLabelColor(palette.text().color());
  chart->setAnimationOptions(QChart::NoAnimation);
  return chart;
}

void styleAxis(QAbstractAxis* axis, const QPalette& palette, const QFont& font, const QString& title) {
  axis->setLabelsFont(font);
  axis->setLabelsBrush(palette.text());
  axis->setTitleText(title);
  axis->setTitleFont(font);
  axis->setTitleBrush(palette.text());
  axis->setLinePenColor(palette.text().color());
  axis->setGridLineColor(palette.mid().color());
}

QSize chartRoom(const QChart& chart, const QFont& font) {
  const QFontMetrics metrics(font);
  const int line = metrics.height();
  const auto widest = [&metrics](const QStringList& texts) {
    int most = 0;
    for (const QString& text : texts) most = std::max(most, metrics.horizontalAdvance(text));
    return most;
  };
  const QLegend* legend = chart.legend();
  const bool sideLegend = legend->isVisible() && (legend->alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0;
  // Above the plot: the title and a legend there; below and beside it: the
  // labels and title of an axis, and the margins.
  const int above = (chart.title().isEmpty() ? 0 : 2 * line) + (legend->isVisible() && !sideLegend ? 2 * line : 0);
  const int beside = 7 * line;
  QStringList across;
  QStringList along;
  for (const QAbstractAxis* axis : chart.axes())
    (axis->orientation() == Qt::Vertical ? along : across) << axis->titleText();
  // A plot of about six axis labels side by side, a third as high, and long
  // enough for the titles along its sides.
  const int height = above + beside + std::max(8 * line, widest(along) + line);
  int width = beside + std::max(22 * line, widest(across) + line);
  if (sideLegend) {
    QStringList names;
    for (const QLegendMarker* marker : legend->markers()) names << marker->label();
    // The chart gives a legend at its side no more than 0.4 of its width.
    const int legendWidth = widest(names) + 4 * line;
    width = std::max(width + legendWidth, legendWidth * 5 / 2);
  }
  width = std::max(width, QFontMetrics(chart.titleFont()).horizontalAdvance(chart.title()) + 2 * line);
  return {width, height};
}

void roundTicks(QValueAxis* axis, double low, double high) {
  constexpr double kMostSteps = 6;
  double step = 1;
  while ((high - low) / step > kMostSteps) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    step = (mantissa < 1.5 ? 2 : mantissa < 3 ? 5 : 10) * power;
  }
  low = std::floor(low / step) * step;
  high = std::max(low + step, std::ceil(high / step) * step);
  axis->setRange(low, high);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(low);
  axis->setTickInterval(step);
  axis->setLabelFormat(QStringLiteral("%d"));
}

void leaveRoom(QValueAxis* axis, bool bothEnds) {
  // Half a point's circle, and a bar's border, on a plot as small as it is
  // ever drawn.
  constexpr double kShare = 0.04;
  const double room = (axis->max() - axis->min()) * kShare;
  axis->setRange(axis->min() - (bothEnds ? room : 0), axis->max() + room);
}

}  // namespace korvex
