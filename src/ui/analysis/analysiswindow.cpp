/*
 * Sets a recorded game against best play and shows it as summary figures, a graph, a text on the
 * current step and a table of the steps. analyse() empties the table and starts a worker, which
 * posts its result to the window's thread; ended() joins the worker there and passes on just the
 * result for the game asked for last. analysed() stores that in analysis_, which the table's
 * cells, the graph and the texts read from. step_ is the one position they share, and showStep()
 * moves the table's row, the text and the graph's mark together, whether a key or the selection
 * asked for it.
 */
#include "ui/analysis/analysiswindow.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cstdlib>

#include "advisor/advisors.h"
#include "ui/advisor/choicetext.h"
#include "ui/language.h"
#include "ui/platform/windowplace.h"
#include "ui/statistics/charthover.h"
#include "ui/statistics/chartstyle.h"
#include "ui/statistics/tablemodel.h"

namespace korvex {

namespace {

QString number(double value) { return QLocale().toString(value, 'f', 1); }
// The final total as best play's expectation, less the points given away,
// plus luck, in hundredths, adding up as shown. It never breaks inside.
QString identity(int total, double expected, double lost) {
  const auto hundredths = [](long long value) { return QLocale().toString(static_cast<double>(value) / 100, 'f', 2); };
  const advisor::ShownIdentity shown = advisor::shownIdentity(total, expected, lost, 2);
  const QChar space(0x00A0);
  // The luck's sign is written as an operator, so its size goes in without one. A total of 230,
  // with 245.31 expected and 12.10 given away, has a luck of -3.21 and reads 230 = 245.31 − 12.10
  // − 3.21.
  return QString::number(total) + space + u'=' + space + hundredths(shown.expected) + space + QChar(0x2212) + space +
         hundredths(shown.lost) + space + (shown.luck >= 0 ? QChar(u'+') : QChar(0x2212)) + space +
         hundredths(std::llabs(shown.luck));
}
QString signedNumber(double value) { return (value >= 0 ? QStringLiteral("+") : QString()) + number(value); }

QString faces(const rules::Dice& dice) {
  QStringList out;
  for (const int face : dice) out << QString::number(face);
  return out.join(u' ');
}

// No grade gives an empty text, which leaves the table's cell blank; describe() tests for it first
// so as not to write empty brackets.
QString gradeText(advisor::Grade grade) {
  switch (grade) {
    case advisor::Grade::kInaccuracy:
      return AnalysisWindow::tr("inaccuracy");
    case advisor::Grade::kMistake:
      return AnalysisWindow::tr("mistake");
    case advisor::Grade::kBlunder:
      return AnalysisWindow::tr("blunder");
    case advisor::Grade::kNone:
      break;
  }
  return {};
}

}  // namespace

// The folder is captured as a copy, so the function can run on a worker without touching the
// caller's string.
AnalysisWindow::AnalysisWindow(const QString& cacheFolder, QString settingsFile, QWidget* parent)
    : AnalysisWindow(
          [folder = cacheFolder.toStdString()](const rules::Parameters& rules, const std::stop_token& stop) {
            return advisor::Advisors::in(folder)->forRules(rules, stop);
          },
          std::move(settingsFile), parent) {}

// `bestPlay` runs on worker threads, and two runs may overlap, as an earlier worker can still be
// stopping when the next starts. It may return null, which ends as a game that cannot be analysed.
AnalysisWindow::AnalysisWindow(BestPlay bestPlay, QString settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window),
      bestPlay_(std::move(bestPlay)),
      place_(new WindowPlace(this, std::move(settingsFile))) {
  setObjectName(QStringLiteral("analysis"));
  setWindowTitle(tr("Kor-Vex game analysis"));
  // The widgets are made without a parent; the layout below gives them to this window, which then
  // owns them.
  figures_ = new QLabel;
  figures_->setWordWrap(true);
  figures_->setTextFormat(Qt::PlainText);
  figures_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  graph_ = new QChartView;
  graph_->setRenderHint(QPainter::Antialiasing);
  graph_->setAccessibleName(tr("Graph of the expected final score; the table below has its numbers"));
  tellFiguresUnderThePointer(graph_);
  detail_ = new QLabel;
  detail_->setWordWrap(true);
  detail_->setTextFormat(Qt::PlainText);
  steps_ = new TableModel({tr("Turn"), tr("Step"), tr("Dice"), tr("Choice made"), tr("Best choice"), tr("Cost"),
                           tr("Grade"), tr("Luck"), tr("Expected final score")},
                          this);
  stepList_ = new QTableView;
  stepList_->setModel(steps_);
  stepList_->setAccessibleName(tr("Steps of the game"));
  stepList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  stepList_->setSelectionMode(QAbstractItemView::SingleSelection);
  stepList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stepList_->verticalHeader()->hide();
  showColumnsWhole(stepList_);
  // The filter sees the arrow keys before the table does; see eventFilter().
  stepList_->installEventFilter(this);
  // Connected after setModel(), because setting a model gives the view a new selection model. The
  // comparison with step_ ends the circle: showStep() sets step_ before it selects the row, so the
  // signal it causes finds the same number and does nothing.
  connect(stepList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid() && current.row() != step_) showStep(current.row());
          });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(figures_);
  layout->addWidget(graph_, 2);
  layout->addWidget(detail_);
  layout->addWidget(stepList_, 1);
  auto* close = new QPushButton(tr("Close"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(close, 0, Qt::AlignRight);
}

// Workers still running are asked to stop and joined as workers_ is destroyed, while the QObject
// part of the window they post to still exists.
AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::open() { place_->show(); }

void AnalysisWindow::analyse(const GameRecord& game) {
  game_ = game;
  analysis_.reset();
  // The cells read analysis_, so the rows go as soon as it is emptied.
  steps_->reset(0, {});
  detail_->clear();
  figures_->setText(tr("Working out the best play..."));
  // This asks the earlier workers to stop without waiting for them; they stay in the list until
  // ended() takes them out.
  for (Worker& worker : workers_) worker.thread.request_stop();
  const std::uint64_t asked = ++gameShown_;
  // The worker has its own copies of the function and the game, since game_ is overwritten if
  // another game is asked for while it runs. `asked` is the number by which ended() knows it
  // again.
  std::jthread thread([this, bestPlay = bestPlay_, game, asked](const std::stop_token& stop) {
    const auto advisor = bestPlay(game.rules, stop);
    std::shared_ptr<const advisor::GameAnalysis> result;
    if (advisor) {
      // A record that does not fit its rules is refused with invalid_argument and leaves the
      // result null, just as a missing advisor does.
      try {
        result = std::make_shared<advisor::GameAnalysis>(advisor::analyse(*advisor, game));
      } catch (const std::invalid_argument&) {
      }
    }
    // Posted with a null result too, so that ended() still joins the worker and takes it off the
    // list.
    QMetaObject::invokeMethod(
        this, [this, asked, result] { ended(asked, result); }, Qt::QueuedConnection);
  });
  // The worker may have posted already, but ended() cannot run before this line: its call is
  // queued for this same thread.
  workers_.push_back({asked, std::move(thread)});
}

// The worker has posted its last: its join waits for no work.
void AnalysisWindow::ended(std::uint64_t game, const std::shared_ptr<const advisor::GameAnalysis>& analysis) {
  // A worker posts once and leaves the list nowhere else, so the search finds it.
  const auto worker = std::ranges::find(workers_, game, &Worker::game);
  worker->thread.join();
  workers_.erase(worker);
  // What a worker for a game asked for before finds is stale, whether it stopped or ended too late to.
  if (game == gameShown_) analysed(analysis);
}

void AnalysisWindow::analysed(const std::shared_ptr<const advisor::GameAnalysis>& result) {
  if (!result) {
    figures_->setText(tr("This game cannot be analysed: its record is not a game under its rules."));
    return;
  }
  analysis_ = *result;
  const advisor::GameAnalysis& a = *analysis_;
  // Counted by the number of the grade; 1, 2 and 3 are read below as inaccuracies, mistakes and
  // blunders, so the order of the values in Grade matters here and in drawGraph().
  std::array<int, 4> grades{};
  for (const advisor::Choice& c : a.choices) ++grades[static_cast<std::size_t>(c.grade)];
  // A record without choices would divide by zero. Otherwise 12.1 points lost in 40 choices give
  // 0.30.
  const double mean = a.choices.empty() ? 0.0 : a.lost / static_cast<double>(a.choices.size());
  QString figures =
      tr("Best play expects %1 from an empty card. Points given away in choices: %2. Luck of the rolls: %3.")
          .arg(number(a.expected), number(a.lost), signedNumber(a.luck));
  figures += QLatin1Char(' ');
  figures += game_.finished ? tr("Final total: %1.").arg(identity(a.total, a.expected, a.lost))
                            : tr("The game was not finished: %1 points on the card.").arg(a.total);
  figures += QLatin1Char('\n');
  figures += tr("Choices: %1, of them inaccuracies: %2, mistakes: %3, blunders: %4. Mean cost per choice: %5.")
                 .arg(a.choices.size())
                 .arg(grades[1])
                 .arg(grades[2])
                 .arg(grades[3])
                 .arg(QLocale().toString(mean, 'f', 2));
  figures_->setText(figures);

  // The row is the step's number, and the cells are worked out from analysis_ when the model calls
  // this, not copied now. A step's index points into the rolls or into the choices, depending on
  // its kind.
  steps_->reset(static_cast<int>(a.steps.size()), [this](int row, int column) -> QVariant {
    const advisor::GameAnalysis& an = *analysis_;
    const advisor::Step& s = an.steps[static_cast<std::size_t>(row)];
    // Every kind of step has an expectation, so this column is answered before the kinds part
    // ways.
    if (column == 8) return number(s.expected);
    if (s.kind == advisor::Step::Kind::kStart) return column == 1 ? tr("Empty card") : QVariant();
    if (s.kind == advisor::Step::Kind::kRoll) {
      const advisor::Roll& r = an.rolls[s.index];
      switch (column) {
        case 0:
          return r.turn;
        case 1:
          return tr("Roll %1").arg(r.roll);
        case 2:
          return faces(r.dice);
        case 7:
          return signedNumber(r.luck);
        default:
          return {};
      }
    }
    const advisor::Choice& c = an.choices[s.index];
    switch (column) {
      case 0:
        return c.turn;
      case 1:
        return tr("Choice");
      case 2:
        // A choice made before rolling has no dice to show.
        return c.roll > 0 ? faces(c.from.dice) : QString();
      case 3:
        return choiceText(c.chosen, c.from.dice);
      case 4:
        return choiceText(c.best, c.from.dice);
      case 5:
        return number(c.cost);
      case 6:
        return gradeText(c.grade);
      default:
        return {};
    }
  });
  // Set before the graph is drawn, because markStep() looks up step_ in the new game's steps, and
  // a step left from a longer game could lie past their end.
  step_ = 0;
  drawGraph();
  showStep(0);
  // With the focus in the table, the arrow keys walk through the game at once.
  stepList_->setFocus();
  emit ready();
}

void AnalysisWindow::showStep(int step) {
  if (!analysis_) return;
  // The clamp lets callers step past either end without a check: of 80 steps, -1 becomes 0 and 80
  // becomes 79.
  step_ = std::clamp(step, 0, static_cast<int>(analysis_->steps.size()) - 1);
  stepList_->selectRow(step_);
  const QString text = describe(step_);
  detail_->setText(text);
  // The focused list's description changes with the step, so a screen
  // reader speaks it.
  stepList_->setAccessibleDescription(text);
  markStep();
}

QString AnalysisWindow::describe(int step) const {
  const advisor::GameAnalysis& a = *analysis_;
  const advisor::Step& s = a.steps[static_cast<std::size_t>(step)];
  QStringList card;
  // The card is rebuilt from the entries up to and including this step. Step 0 is the empty card,
  // and rolls and holds fill no row, so just the choices that enter a row add to it.
  for (int n = 1; n <= step; ++n) {
    const advisor::Step& earlier = a.steps[static_cast<std::size_t>(n)];
    if (earlier.kind != advisor::Step::Kind::kChoice) continue;
    const advisor::Option& chosen = a.choices[earlier.index].chosen;
    if (chosen.kind == advisor::Option::Kind::kEnter) {
      card << tr("%1 %2").arg(shownCaption(chosen.row)).arg(chosen.points);
    }
  }
  QString text;
  if (s.kind == advisor::Step::Kind::kStart) {
    text = tr("Empty card: best play expects %1.").arg(number(s.expected));
  } else if (s.kind == advisor::Step::Kind::kRoll) {
    const advisor::Roll& r = a.rolls[s.index];
    text = tr("Turn %1, roll %2: %3. Luck %4. Expected final score %5.")
               .arg(r.turn)
               .arg(r.roll)
               .arg(faces(r.dice), signedNumber(r.luck), number(s.expected));
  } else {
    // For a step with an expectation of 240.1 and a cost of 3.2, the best choice is given as
    // 243.3.
    const advisor::Choice& c = a.choices[s.index];
    // Each choice by the final score it leads to, as the graph and the table
    // show it: the step's own expectation, and the best one's above it by the cost.
    const QString best =
        c.cost > 0.0
            ? tr("The best was to %1, expected final score %2; this cost %3 points%4.")
                  .arg(choiceText(c.best, c.from.dice), number(s.expected + c.cost), number(c.cost),
                       c.grade == advisor::Grade::kNone ? QString()
                                                        : QStringLiteral(" (") + gradeText(c.grade) + QLatin1Char(')'))
            : tr("It was the best choice.");
    const QString when =
        c.roll > 0 ? tr("Turn %1, after roll %2").arg(c.turn).arg(c.roll) : tr("Turn %1, before rolling").arg(c.turn);
    text = tr("%1: you chose to %2, expected final score %3. %4")
               .arg(when, choiceText(c.chosen, c.from.dice), number(s.expected), best);
  }
  if (!card.isEmpty()) text += QLatin1Char('\n') + tr("Card so far: %1.").arg(card.join(QStringLiteral(", ")));
  return text;
}

// Builds a whole new chart, since pens, colours and fonts are fixed when the series and axes are
// made. Needs at least one step, from which the lowest and highest values start.
void AnalysisWindow::drawGraph() {
  if (!analysis_) return;
  const advisor::GameAnalysis& a = *analysis_;
  const QPalette& p = palette();
  QChart* chart = styledChart(p, font());
  auto* line = new QLineSeries;
  line->setName(tr("Expected final score"));
  line->setPen(QPen(p.text().color(), 1.5));
  // Marked choices by grade and rolls by luck; a shape as well as a colour.
  const struct {
    const char* name;
    QColor colour;
    QScatterSeries::MarkerShape shape;
    qreal size;
  } kinds[] = {{QT_TR_NOOP("Inaccuracy"), QColor(230, 180, 0), QScatterSeries::MarkerShapeCircle, 10},
               {QT_TR_NOOP("Mistake"), QColor(240, 110, 0), QScatterSeries::MarkerShapeRectangle, 11},
               {QT_TR_NOOP("Blunder"), QColor(210, 0, 0), QScatterSeries::MarkerShapeTriangle, 13},
               {QT_TR_NOOP("Lucky roll"), QColor(0, 150, 70), QScatterSeries::MarkerShapeCircle, 6},
               {QT_TR_NOOP("Unlucky roll"), QColor(120, 60, 200), QScatterSeries::MarkerShapeRectangle, 6},
               {QT_TR_NOOP("This step"), p.highlight().color(), QScatterSeries::MarkerShapeCircle, 16}};
  // The order of `kinds` is used as an index below: first the three grades, then lucky and unlucky
  // rolls, and last the mark of the current step.
  std::vector<QScatterSeries*> marks;
  for (const auto& k : kinds) {
    auto* series = new QScatterSeries;
    series->setName(tr(k.name));
    series->setColor(k.colour);
    series->setBorderColor(p.text().color());
    series->setMarkerShape(k.shape);
    series->setMarkerSize(k.size);
    marks.push_back(series);
  }
  // The current step's mark is a ring without filling, so that a grade or luck mark at the same
  // point stays visible.
  marks.back()->setColor(Qt::transparent);
  marks.back()->setBorderColor(p.highlight().color());
  double low = a.steps.front().expected;
  double high = low;
  for (std::size_t n = 0; n < a.steps.size(); ++n) {
    const advisor::Step& s = a.steps[n];
    const QPointF at(static_cast<double>(n), s.expected);
    line->append(at);
    low = std::min(low, s.expected);
    high = std::max(high, s.expected);
    if (s.kind == advisor::Step::Kind::kChoice && a.choices[s.index].grade != advisor::Grade::kNone) {
      // Grades count from 1 and the marks from 0: a mistake, grade 2, goes to marks[1].
      marks[static_cast<std::size_t>(a.choices[s.index].grade) - 1]->append(at);
    } else if (s.kind == advisor::Step::Kind::kRoll && a.rolls[s.index].luck != 0.0) {
      marks[a.rolls[s.index].luck > 0 ? 3 : 4]->append(at);
    }
  }
  tellPointOnHover(line, [](const QPointF& point) {
    return tr("Step %1: expected final score %2").arg(static_cast<int>(point.x())).arg(number(point.y()));
  });
  for (QScatterSeries* series : marks) {
    // The name is captured as a copy, so the text does not depend on the series when it is asked
    // for.
    tellPointOnHover(series, [name = series->name()](const QPointF& point) {
      return tr("Step %1, %2: expected final score %3").arg(static_cast<int>(point.x())).arg(name, number(point.y()));
    });
  }
  chart->addSeries(line);
  for (QScatterSeries* series : marks) chart->addSeries(series);
  // A column of names beside the graph has room for them all; each shows its mark.
  chart->legend()->setAlignment(Qt::AlignRight);
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  auto* x = new QValueAxis;
  styleAxis(x, p, font(), tr("Step"));
  // A record with the empty card alone would give an axis from 0 to 0; it runs to 1 instead.
  roundTicks(x, 0, std::max<double>(1, static_cast<double>(a.steps.size() - 1)));
  auto* y = new QValueAxis;
  styleAxis(y, p, font(), tr("Expected final score"));
  roundTicks(y, low, high);
  // The axes join the chart before any series is attached to them, as attachAxis() needs both in
  // the same chart.
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  // Pointed at the new series before the old chart is deleted together with the mark it held.
  stepMark_ = marks.back();
  markStep();
  graph_->setMinimumSize(chartRoom(*chart, font()));
  // setChart() hands the earlier chart back to the caller, so it is deleted here, once the view
  // has let go of it.
  QChart* old = graph_->chart();
  graph_->setChart(chart);
  delete old;
}

// A step moves its mark alone; the rest of the graph stays as drawn.
void AnalysisWindow::markStep() {
  if (stepMark_ == nullptr) return;
  stepMark_->clear();
  stepMark_->append(static_cast<double>(step_), analysis_->steps[static_cast<std::size_t>(step_)].expected);
}

void AnalysisWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Redrawing keeps the current step, because the new chart takes its mark from step_.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) drawGraph();
}

bool AnalysisWindow::eventFilter(QObject* watched, QEvent* event) {
  // Until there is an analysis, keys go on to the table as usual.
  if (watched == stepList_ && event->type() == QEvent::KeyPress && analysis_) {
    const int last = static_cast<int>(analysis_->steps.size()) - 1;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        showStep(step_ - 1);
        // Returning true keeps the key from the table, which would otherwise move its own
        // selection as well. Keys not handled here, such as Page Down, still move the current row
        // and reach showStep() through the selection's signal.
        return true;
      case Qt::Key_Right:
      case Qt::Key_Down:
        showStep(step_ + 1);
        return true;
      case Qt::Key_Home:
        showStep(0);
        return true;
      case Qt::Key_End:
        showStep(last);
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace korvex
