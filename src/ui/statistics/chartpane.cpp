/*
 * Stacks a chart view and a sentence label; each showChart() call replaces the chart, even when
 * the sentence covers it.
 */
#include "ui/statistics/chartpane.h"

#include <QChart>
#include <QChartView>
#include <QLabel>

#include "ui/statistics/charthover.h"

namespace korvex {

ChartPane::ChartPane(const QString& name) : view_(new QChartView), empty_(new QLabel) {
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setAccessibleName(name);
  tellFiguresUnderThePointer(view_);
  empty_->setWordWrap(true);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setTextFormat(Qt::PlainText);
  addWidget(view_);
  addWidget(empty_);
}

void ChartPane::showChart(QChart* chart, const QString& emptySentence) {
  QChart* old = view_->chart();
  view_->setChart(chart);
  // setChart() leaves the previous chart to its caller, so it is freed here, once the view has let
  // go.
  delete old;
  empty_->setText(emptySentence);
  setCurrentWidget(emptySentence.isEmpty() ? static_cast<QWidget*>(view_) : empty_);
}

}  // namespace korvex
