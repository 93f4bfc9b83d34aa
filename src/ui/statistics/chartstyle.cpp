#include "ui/statistics/chartstyle.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLegend>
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

QSize chartRoom(const QFont& font) {
  // Room for about six axis labels side by side and a legend of a few names.
  const int line = QFontMetrics(font).height();
  return {30 * line, 15 * line};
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

}  // namespace korvex
