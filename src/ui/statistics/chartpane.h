#pragma once

#include <QStackedWidget>

class QChart;
class QChartView;
class QLabel;

namespace korvex {

// A chart, or a sentence in its place while it has nothing to show.
class ChartPane : public QStackedWidget {
 public:
  // `name` is what a screen reader calls the chart.
  explicit ChartPane(const QString& name);

  // Shows `chart`, which the pane takes in place of the one before; with
  // `emptySentence` given, that sentence is shown instead.
  void showChart(QChart* chart, const QString& emptySentence = {});

 private:
  QChartView* view_;
  QLabel* empty_;
};

}  // namespace korvex
