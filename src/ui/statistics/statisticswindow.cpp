/*
 * Shows the kept games in a window of three tabs: summary tables, charts and a sortable list, with
 * export, import, deletion, analysis and practice started from it. Figures and list arrive by
 * different paths. read() asks a reader that works beside the window for the figures of all three
 * periods, and take() stores and shows them; listGames() then queries the history store directly
 * and fetches summaries as the table needs them. Tables are filled by functions that compute a
 * cell on demand, so they share or copy the data they show. Code that asks the reader, exports,
 * imports, deletes, analyses or practises flushes the recorder first, and a change to the history
 * ends in historyChanged(), which starts a new read.
 */
#include "ui/statistics/statisticswindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "advisor/player.h"
#include "history/analyst.h"
#include "history/exchange.h"
#include "history/historyfile.h"
#include "history/historystore.h"
#include "history/listedgames.h"
#include "history/recorder.h"
#include "history/summaryreader.h"
#include "scoring/rows.h"
#include "ui/analysis/analysiswindow.h"
#include "ui/language.h"
#include "ui/platform/windowplace.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/chartpane.h"
#include "ui/statistics/chartstyle.h"
#include "ui/statistics/tablemodel.h"

namespace korvex {

namespace {

// The view is made without a parent, so the caller must put it in a layout or a stacked widget
// that takes ownership. The model is not owned by the view either; the models here belong to the
// window. A sortable table fits its columns to their contents through the header, any other
// through showColumnsWhole().
QTableView* tableOf(TableModel* model, const QString& name, bool sortable = false) {
  auto* view = new QTableView;
  view->setModel(model);
  view->setAccessibleName(name);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->verticalHeader()->hide();
  // With this off, Tab leaves the table for the next control instead of stepping through every
  // cell, so the keyboard can reach the rest of the window.
  view->setTabKeyNavigation(false);
  // Columns as wide as their headers and figures, whatever the font; a table
  // of a few columns shows them all. Of a long list the rows in view and a
  // hundred more are measured, since a thousand of each list of 100,000
  // games took a fifth of its painting.
  view->horizontalHeader()->setResizeContentsPrecision(100);
  if (sortable) {
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  } else {
    showColumnsWhole(view);
  }
  return view;
}

// One decimal in the default locale's notation: 12.34 becomes 12.3, or 12,3 where a comma is used.
QString number(double value) { return QLocale().toString(value, 'f', 1); }

// A computer level by its name in the player's language, as kept when unknown.
QString levelName(const std::string& id) {
  const auto level = advisor::levelNamed(id);
  return level ? shownLevel(*level) : QString::fromStdString(id);
}

// When games were started, in the player's time: a time the list shows in
// the player's language and sorts as a time. Converting each time to local
// time took a fifth of the window's opening at 100,000 games; the offset is
// looked up once until the time zone's next change of offset.
class LocalTimes {
 public:
  // Gives a null time for text that is no ISO date. Otherwise the held offset is used as long as
  // the instant lies in the half-open range from_ to to_. For example, 10:00 UTC at an offset of
  // two hours comes back as 12:00 marked UTC, so the result is for showing and sorting and no
  // longer names the true instant.
  QDateTime of(const std::string& utc) {
    const QDateTime when = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODate);
    if (!when.isValid()) return {};
    const qint64 ms = when.toMSecsSinceEpoch();
    if (ms < from_ || ms >= to_) lookUp(when);
    // The local wall time, held as UTC so that showing it converts nothing.
    return QDateTime::fromMSecsSinceEpoch(ms + offsetMs_, Qt::UTC);
  }

 private:
  // Holds the offset from this instant up to the zone's next change. An instant before from_ falls
  // outside the range and is looked up anew.
  void lookUp(const QDateTime& when) {
    const qint64 ms = when.toMSecsSinceEpoch();
    const int offset = when.toLocalTime().offsetFromUtc();
    offsetMs_ = qint64{offset} * 1000;
    from_ = ms;
    // Until the zone is seen to agree, the range covers this one millisecond, so every other time
    // gets a lookup of its own rather than a doubtful offset.
    to_ = ms + 1;
    // The zone's own account of its changes, where it agrees with local time.
    if (zone_.offsetFromUtc(when) != offset) return;
    const QTimeZone::OffsetData next = zone_.nextTransition(when);
    // A zone with no further change gives an invalid transition; the offset then holds for every
    // later time.
    to_ = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
  }

  QTimeZone zone_ = QTimeZone::systemTimeZone();
  qint64 offsetMs_ = 0;
  // Equal bounds make an empty range, so the first valid time is always looked up.
  qint64 from_ = 0;
  qint64 to_ = 0;
};

// A tab's page scrolls where the screen is too small for it, and asks for
// the room of the whole page where it is not: the window is held to the screen.
class PageArea : public QScrollArea {
 public:
  // QScrollArea limits its own size hint to a multiple of the font height, which would open the
  // window too small for the page. This asks for the whole page, plus the frame on both sides and
  // the width of a vertical scroll bar, so that the bar does not take width from the page when it
  // appears.
  QSize sizeHint() const override {
    const QSize page = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    return page + QSize(2 * frameWidth() + verticalScrollBar()->sizeHint().width(), 2 * frameWidth());
  }
};

// The area takes ownership of the page and is itself without a parent until the tab widget adopts
// it.
QScrollArea* scrolling(QWidget* page) {
  auto* area = new PageArea;
  area->setWidget(page);
  // Lets the page grow with the area; without it the page would keep its own size in a larger
  // window.
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  return area;
}

}  // namespace

// Builds the widgets and connects them but reads no history; that begins with open() or refresh().
// The recorder is held by reference and must outlive the window. Widgets made without a parent get
// one when their layout or container is placed in the window.
StatisticsWindow::StatisticsWindow(history::Recorder& recorder, QString cacheFolder, QString settingsFile,
                                   QWidget* game)
    : QWidget(game, Qt::Window),
      recorder_(recorder),
      cacheFolder_(std::move(cacheFolder)),
      place_(new WindowPlace(this, std::move(settingsFile))) {
  setObjectName(QStringLiteral("statistics"));
  // All periods start with one shared empty set of figures, so shownFigures() never gives a null
  // pointer, even if the period is changed before the first read is done.
  periods_.fill(std::make_shared<const history::Statistics>());
  // The desktop's colours, not the game's white client area it would inherit.
  setPalette(QApplication::palette());
  setWindowTitle(tr("Kor-Vex statistics"));

  period_ = new QComboBox;
  // The order of these entries is relied on: the current index picks the element of periods_ and
  // is cast to history::Period for the list. Reordering the texts alone would show the figures of
  // another period.
  period_->addItems({tr("All games"), tr("The last 30 days"), tr("The last 100 games")});
  auto* periodLabel = new QLabel(tr("&Period:"));
  periodLabel->setBuddy(period_);
  auto* top = new QHBoxLayout;
  top->addWidget(periodLabel);
  top->addWidget(period_);
  top->addStretch();

  analysing_ = new QLabel;
  // A label guesses by default whether its text is rich text. Problems and file names come from
  // outside the program's own wording, so labels that show them are fixed to plain text and markup
  // in them is shown as written.
  analysing_->setTextFormat(Qt::PlainText);
  analysing_->hide();
  readingNote_ = new QLabel(tr("Reading your games..."));
  readingNote_->setTextFormat(Qt::PlainText);
  readingNote_->hide();
  problem_ = new QLabel;
  problem_->setWordWrap(true);
  problem_->setTextFormat(Qt::PlainText);
  problem_->hide();

  figures_ = new QLabel;
  figures_->setTextFormat(Qt::PlainText);
  spreads_ = new TableModel({QString(), tr("All"), tr("Last 10"), tr("Last 100")}, this);
  rows_ = new TableModel({tr("Row"), tr("With points"), tr("Scratched"), tr("Mean points")}, this);
  auto* summary = new QWidget;
  auto* summaryLayout = new QVBoxLayout(summary);
  summaryLayout->addWidget(figures_);
  summaryLayout->addWidget(tableOf(spreads_, tr("Totals of finished games")));
  summaryLayout->addWidget(tableOf(rows_, tr("Rows of the score card")), 1);
  levels_ = new TableModel({tr("Computer level"), tr("Played"), tr("Won"), tr("Tied"), tr("Lost"), tr("Win rate (%)"),
                            tr("Your mean place")},
                           this);
  auto* levelsView = tableOf(levels_, tr("Against the computer"));
  // A line a level: no more room than its lines take.
  levelsView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // Makes the height asked for the upper limit, so the spare height of the page goes to the table
  // of rows, which was added with a stretch.
  levelsView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  levelsView_ = levelsView;
  summaryLayout->addWidget(levelsView_);

  bins_ = new TableModel({tr("Total"), tr("Games")}, this);
  totals_ = new TableModel({tr("Game"), tr("Total"), tr("Mean of the last 10")}, this);
  lost_ = new TableModel({tr("Game"), tr("Points given away"), tr("Mean of the last 10")}, this);
  histogram_ = new ChartPane(tr("Chart of totals; its numbers are in the table beside it"));
  overTime_ = new ChartPane(tr("Chart of totals over time; its numbers are in the table beside it"));
  lostOverTime_ = new ChartPane(
      tr("Chart of the points given away in each game against best play; its numbers are in the table beside it"));
  auto* charts = new QWidget;
  auto* chartsLayout = new QGridLayout(charts);
  chartsLayout->addWidget(histogram_, 0, 0);
  chartsLayout->addWidget(tableOf(bins_, tr("Games by total")), 0, 1);
  chartsLayout->addWidget(overTime_, 1, 0);
  chartsLayout->addWidget(tableOf(totals_, tr("Totals over time")), 1, 1);
  chartsLayout->addWidget(lostOverTime_, 2, 0);
  chartsLayout->addWidget(tableOf(lost_, tr("Points given away per game")), 2, 1);
  // Spare width is shared three to two between the charts and their tables.
  chartsLayout->setColumnStretch(0, 3);
  chartsLayout->setColumnStretch(1, 2);

  list_ = new TableModel(
      {tr("Started"), tr("Total"), tr("Place"), tr("Finished"), tr("Computer players"), tr("Your place")}, this);
  listView_ = tableOf(list_, tr("Games, newest first"), true);
  // The indicator is set before sorting is enabled because enabling it sorts at once by the column
  // and order then marked. The list therefore starts with the newest game first. The connection
  // below comes last so that none of this setup calls listGames().
  listView_->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
  listView_->setSortingEnabled(true);
  // The history sorts the list, which holds only the games shown.
  connect(listView_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &StatisticsWindow::listGames);
  // One row at most can be selected, which is why chosenRow() may take the first of the selected
  // rows.
  listView_->setSelectionMode(QAbstractItemView::SingleSelection);
  deleteGame_ = new QAction(tr("&Delete game..."), listView_);
  deleteGame_->setShortcut(QKeySequence::Delete);
  // The Delete key acts while the list itself has the focus, so pressing it elsewhere in the
  // window deletes nothing.
  deleteGame_->setShortcutContext(Qt::WidgetShortcut);
  listView_->addAction(deleteGame_);
  // The view's own actions form its context menu, so the action added above appears there without
  // further code.
  listView_->setContextMenuPolicy(Qt::ActionsContextMenu);
  noGames_ = new QLabel;
  noGames_->setWordWrap(true);
  noGames_->setAlignment(Qt::AlignCenter);
  noGames_->setTextFormat(Qt::PlainText);
  // Holds the list and the sentence shown in its place; listGames() decides which of the two is
  // visible.
  gamesShown_ = new QStackedWidget;
  gamesShown_->addWidget(listView_);
  gamesShown_->addWidget(noGames_);
  analyse_ = new QPushButton(tr("&Analyse game"));
  auto* games = new QWidget;
  auto* gamesLayout = new QVBoxLayout(games);
  gamesLayout->addWidget(gamesShown_, 1);
  gamesLayout->addWidget(analyse_, 0, Qt::AlignLeft);

  auto* tabs = new QTabWidget;
  tabs->addTab(scrolling(summary), tr("&Summary"));
  tabs->addTab(scrolling(charts), tr("&Charts"));
  // This page is added without a scroll area, since the list in it scrolls by itself.
  tabs->addTab(games, tr("&Games"));

  keep_ = new QCheckBox(tr("&Keep a record of my games"));
  auto* exportList = new QPushButton(tr("Export &list..."));
  auto* exportGames = new QPushButton(tr("&Export games..."));
  auto* importGames = new QPushButton(tr("&Import games..."));
  auto* remove = new QPushButton(tr("&Delete history..."));
  auto* practice = new QPushButton(tr("P&ractice..."));
  auto* close = new QPushButton(tr("Close"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {exportList, exportGames, importGames, remove, practice}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(close);
  said_ = new QLabel;
  said_->setTextFormat(Qt::PlainText);
  said_->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(problem_);
  layout->addWidget(readingNote_);
  layout->addWidget(analysing_);
  layout->addWidget(tabs, 1);
  layout->addWidget(keep_);
  layout->addLayout(buttons);
  layout->addWidget(said_);

  // A change of period needs no new read: the figures of every period are already held, and the
  // list is queried again for the one chosen.
  connect(period_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::showGames);
  redraw_ = new QTimer(this);
  // Fires once for each start. Progress of the analysis starts it when it is idle, so the figures
  // are read again after two seconds however many batches arrive in between.
  redraw_->setSingleShot(true);
  redraw_->setInterval(2000);
  connect(redraw_, &QTimer::timeout, this, [this] {
    if (isVisible()) read(Reading::kFigures);
  });
  // Shared by the button and by activating a row, as with Enter. An invalid index, as in an empty
  // list, is passed over.
  const auto analyseCurrent = [this] {
    const QModelIndex current = listView_->currentIndex();
    if (current.isValid()) analyseGame(current.row());
  };
  connect(analyse_, &QPushButton::clicked, this, analyseCurrent);
  connect(listView_, &QTableView::activated, this, analyseCurrent);
  // setModel() gives a view a new selection model, so this connection holds because tableOf() has
  // already set the model. Setting another model on the view later would silently cut it.
  connect(listView_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &StatisticsWindow::showChoice);
  connect(deleteGame_, &QAction::triggered, this, &StatisticsWindow::confirmDeleteGame);
  showChoice();
  connect(keep_, &QCheckBox::toggled, this, [this](bool on) { recorder_.setKeepRecord(on); });
  connect(exportList, &QPushButton::clicked, this, [this] { chooseExport(false); });
  connect(exportGames, &QPushButton::clicked, this, [this] { chooseExport(true); });
  connect(importGames, &QPushButton::clicked, this, &StatisticsWindow::chooseImport);
  connect(remove, &QPushButton::clicked, this, &StatisticsWindow::confirmDelete);
  connect(practice, &QPushButton::clicked, this, &StatisticsWindow::practise);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // A hidden window skips the read, as open() reads again before showing it.
  connect(&recorder_, &history::Recorder::gameEnded, this, [this] {
    if (isVisible()) reread();
  });
  connect(&recorder_, &history::Recorder::failed, this, &StatisticsWindow::refresh);
}

// Defined here because the header merely declares the types held by unique_ptr, and deleting them
// needs their full definitions.
StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::open() {
  // This asks for a read and does not wait for it, so the window appears at once and is filled
  // when take() runs.
  reread();
  place_->show();
}

// One connection for the window's life, for the list and what the window
// writes: opening one checks the file's schema, which each read of the list
// and each write need not do again.
history::HistoryStore& StatisticsWindow::historyStore() {
  if (!store_) store_ = std::make_unique<history::HistoryStore>(recorder_.path());
  return *store_;
}

void StatisticsWindow::refresh() { read(Reading::kAll); }

// Once something has been read, the old figures stay on show and the reading note stays hidden;
// the first read announces itself.
void StatisticsWindow::reread() { read(held_ ? Reading::kGames : Reading::kAll); }

// One read at a time: one asked meanwhile follows it, for the most either
// asked for.
void StatisticsWindow::read(Reading what) {
  if (reading_ != Reading::kNone) {
    // The values of Reading are declared from least to most work, which is what makes the maximum
    // right. If kFigures and then kGames are asked during a read, one read for kGames follows. A
    // new value must be put at its place in that order.
    again_ = std::max(again_, what);
    return;
  }
  // Flushed before the reader is asked, so that the read comes after whatever the flush writes.
  recorder_.flush();
  reading_ = what;
  readingNote_->setVisible(what == Reading::kAll);
  // Made once and kept for later reads. invokeMethod() queues the result on the window's thread
  // when the reader calls from another, since widgets may be touched on that thread alone. The
  // inner lambda is mutable so that the result can be moved on into take() instead of copied.
  if (!reader_) {
    reader_ = std::make_unique<history::SummaryReader>(recorder_.path(), [this](history::SummariesRead&& got) {
      QMetaObject::invokeMethod(this, [this, got = std::move(got)]() mutable { take(std::move(got)); });
    });
  }
  // The start of the last 30 days, counted from now in UTC and written as ISO text.
  reader_->ask(QDateTime::currentDateTimeUtc().addDays(-30).toString(Qt::ISODate).toStdString());
}

void StatisticsWindow::take(history::SummariesRead&& got) {
  for (std::size_t period = 0; period < periods_.size(); ++period) {
    // Each read makes new objects instead of overwriting the old ones, because tables still on
    // show may share the former figures.
    periods_[period] = std::make_shared<const history::Statistics>(std::move(got.periods[period]));
  }
  // Kept so that listGames() uses the same start of the 30 days as the figures, even if the list
  // is sorted again much later.
  monthAgo_ = std::move(got.monthAgo);
  kept_ = got.games;
  unanalysed_ = got.unanalysed;
  storeProblem_ = std::move(got.problem);
  held_ = true;
  // Cleared before anything is shown or asked, so the follow-up read at the end starts at once
  // instead of being put off again.
  const Reading done = std::exchange(reading_, Reading::kNone);
  readingNote_->hide();
  // The list is left alone while the analysis goes on; rebuilding it would take the player back to
  // the first row.
  if (done == Reading::kFigures) {
    showFigures(shownFigures());
  } else {
    showGames();
  }
  // The exchange empties again_ before read() runs, so a request is followed up once and not after
  // every later read.
  if (again_ != Reading::kNone) read(std::exchange(again_, Reading::kNone));
}

const std::shared_ptr<const history::Statistics>& StatisticsWindow::shownFigures() const {
  return periods_[static_cast<std::size_t>(period_->currentIndex())];
}

// Works from the figures last read, but queries the store again for the list. It also starts the
// analysis of waiting games if any are due.
void StatisticsWindow::showGames() {
  analyseWaitingGames();
  // A problem of the recorder is told before one met while reading; the window shows one at a
  // time.
  const std::optional<QString> problem = recorder_.problem() ? recorder_.problem() : storeProblem_;
  problem_->setText(problem ? tr("Your games cannot be kept: %1").arg(*problem) : QString());
  problem_->setVisible(problem.has_value());
  // Signals are blocked because setting the box from the recorder would otherwise emit toggled and
  // write the same setting back to it.
  keep_->blockSignals(true);
  keep_->setChecked(recorder_.keepRecord());
  keep_->blockSignals(false);
  showFigures(shownFigures());
  listGames();
}

void StatisticsWindow::listGames() {
  // Before the first read monthAgo_ is empty and there is nothing to list, so a change of sorting
  // or period waits for take().
  if (!held_) return;
  // The list's columns, in order.
  constexpr std::array kOrders = {history::GameOrder::kStarted,   history::GameOrder::kTotal,
                                  history::GameOrder::kPlace,     history::GameOrder::kFinished,
                                  history::GameOrder::kOpponents, history::GameOrder::kPlaceAmong};
  const QHeaderView* header = listView_->horizontalHeader();
  // The header may report a negative section when no column is marked; that falls back to the
  // start time. The table has as many columns as kOrders has entries, and a column added to one
  // must be added to the other.
  const auto column = static_cast<std::size_t>(std::max(header->sortIndicatorSection(), 0));
  // The store gives the games in order, and the function passed with them fetches summaries for
  // the keys asked of it, so the whole history need not be loaded to show a few rows.
  listed_ = std::make_shared<history::ListedGames>(
      historyStore().listed(static_cast<history::Period>(period_->currentIndex()), monthAgo_, kOrders.at(column),
                            header->sortIndicatorOrder() == Qt::DescendingOrder),
      [this](std::span<const history::GameKey> keys) { return historyStore().summaries(keys); });
  // Shared because looking up a time changes the cache, while the cell function is const and may
  // be copied; all copies then use one cache. It is new for each listing, so the time zone is read
  // afresh.
  auto local = std::make_shared<LocalTimes>();
  list_->reset(static_cast<int>(listed_->size()), [listed = listed_, local](int row, int column) -> QVariant {
    const std::optional<history::GameSummary>& game = listed->at(static_cast<std::size_t>(row));
    // A game whose summary could not be had leaves its row blank instead of failing the table.
    if (!game) return {};
    const history::GameSummary& g = *game;
    switch (column) {
      case 0:
        // A time and not a text: the view writes it in the player's language, and
        // confirmDeleteGame() reads it back as a time.
        return local->of(g.started);
      case 1:
        return g.total;
      case 2:
        return g.place ? QVariant(*g.place) : QVariant(QString());
      case 3:
        return g.finished ? tr("Finished") : tr("Not finished");
      case 4: {
        QStringList players;
        for (const OpponentResult& o : g.opponents) {
          players
              << tr("%1 (%2): %3").arg(QString::fromStdString(o.name), levelName(o.level), QString::number(o.total));
        }
        return players.join(tr(", "));
      }
      default:
        // A game without computer players has no place among them. With three opponents and a
        // second place the cell reads "2 of 4", the player being counted too.
        if (g.opponents.empty()) return QString();
        return tr("%1 of %2").arg(history::placeAmong(g)).arg(g.opponents.size() + 1);
    }
  });
  const bool empty = listed_->size() == 0;
  // A list reached by Tab starts at its first game, so Enter analyses it.
  if (!empty) listView_->setCurrentIndex(list_->index(0, 0));
  // kept_ counts the games of every period, which tells an empty history from an empty period.
  noGames_->setText(kept_ == 0 ? tr("No games yet: every game you play is kept here.")
                               : tr("No game was played in this period."));
  // The cast gives both branches a common type; a label and a table view have none that the
  // compiler would choose.
  gamesShown_->setCurrentWidget(empty ? static_cast<QWidget*>(noGames_) : listView_);
  // A list made anew tells no change of its selection.
  showChoice();
}

std::optional<int> StatisticsWindow::chosenRow() const {
  const QModelIndexList rows = listView_->selectionModel()->selectedRows();
  return rows.isEmpty() ? std::nullopt : std::optional(rows.front().row());
}

void StatisticsWindow::showChoice() {
  const bool chosen = chosenRow().has_value();
  analyse_->setEnabled(chosen);
  deleteGame_->setEnabled(chosen);
}

// Fills every table and chart from one period's figures. The cell functions run long after this
// returns, so short lists are copied into them and the long ones reached through the shared
// pointer. Capturing s by reference would leave them dangling once take() replaces the figures.
void StatisticsWindow::showFigures(const std::shared_ptr<const history::Statistics>& statistics) {
  const history::Statistics& s = *statistics;
  figures_->setText(tr("Bonus taken in %1% of finished games. Games with five equal dice scored: %2.")
                        .arg(number(100.0 * s.bonusRate))
                        .arg(s.fiveEqual));
  const std::array<history::Spread, 3> spreads = {s.all, s.last10, s.last100};
  spreads_->reset(5, [spreads](int row, int column) -> QVariant {
    // The names are marked for translation here and translated when a cell is shown, as a static
    // array would otherwise keep the language of its first use.
    static const char* const kNames[5] = {QT_TR_NOOP("Games finished"), QT_TR_NOOP("Mean"), QT_TR_NOOP("Median"),
                                          QT_TR_NOOP("Best"), QT_TR_NOOP("Standard deviation")};
    if (column == 0) return tr(kNames[row]);
    // Column 0 holds the names, so column 2, the last 10 games, reads spreads[1]. The array must
    // keep the order of the table's headings.
    const history::Spread& spread = spreads[static_cast<std::size_t>(column) - 1];
    if (row == 0) return spread.games;
    // Without games the mean, median and the rest have no value and show a dash; the count above
    // them still shows 0.
    if (spread.games == 0) return QStringLiteral("-");
    switch (row) {
      case 1:
        return number(spread.mean);
      case 2:
        return number(spread.median);
      case 3:
        return spread.best;
      default:
        return number(spread.sd);
    }
  });
  rows_->reset(kRows, [rows = s.rows](int row, int column) -> QVariant {
    const history::RowFigures& r = rows[static_cast<std::size_t>(row)];
    switch (column) {
      case 0:
        return shownCaption(static_cast<Row>(row));
      case 1:
        return r.withPoints;
      case 2:
        return r.scratched;
      default:
        return number(r.meanPoints);
    }
  });
  levels_->reset(static_cast<int>(s.levels.size()), [levels = s.levels](int row, int column) -> QVariant {
    const history::LevelResults& r = levels[static_cast<std::size_t>(row)];
    switch (column) {
      case 0:
        return levelName(r.level);
      case 1:
        return r.met;
      case 2:
        return r.won;
      case 3:
        return r.tied;
      case 4:
        return r.lost;
      case 5:
        return number(100.0 * r.winRate);
      default:
        return number(r.meanPlace);
    }
  });
  // Only a player who played against the computer has anything to see here.
  levelsView_->setVisible(!s.levels.empty());
  bins_->reset(static_cast<int>(s.histogram.size()), [bins = s.histogram](int row, int column) -> QVariant {
    if (column == 1) return bins[static_cast<std::size_t>(row)];
    // Both ends belong to the bin: with a width of 10, row 3 would read 30-39 and the next begin
    // at 40.
    return QStringLiteral("%1-%2").arg(row * history::kBinWidth).arg(row * history::kBinWidth + history::kBinWidth - 1);
  });
  // The tables of every game read the figures where they are held.
  totals_->reset(static_cast<int>(s.totals.size()), [statistics](int row, int column) -> QVariant {
    const auto n = static_cast<std::size_t>(row);
    // Games are numbered from 1 within the period, so the number shown is no key to the history.
    if (column == 0) return row + 1;
    return column == 1 ? QVariant(statistics->totals[n]) : QVariant(number(statistics->movingMean[n]));
  });
  lost_->reset(static_cast<int>(s.lost.size()), [statistics](int row, int column) -> QVariant {
    const auto n = static_cast<std::size_t>(row);
    if (column == 0) return row + 1;
    return number(column == 1 ? statistics->lost[n] : statistics->movingLost[n]);
  });
  // Totals are converted to doubles for the chart and marked as whole numbers; the points given
  // away keep the default, as they may be fractions.
  const OverTime totals{tr("Totals over time"), tr("Total"), {s.totals.begin(), s.totals.end()}, s.movingMean, true};
  const OverTime lost{tr("Points given away per game"), tr("Points given away"), s.lost, s.movingLost};
  // However wide the window is made, a chart is no wider than the screen.
  const QSize screen = this->screen()->size() * this->screen()->devicePixelRatio();
  const auto columns = static_cast<std::size_t>(std::max(screen.width(), 1));
  const QString noGame = tr("No finished game in this period: the chart shows once one is finished.");
  const QString noAnalysis =
      tr("No finished game of this period is analysed yet: the chart shows the points given away once one is.");
  // All three charts are built before the first pane is changed. The text is empty when there is
  // something to draw; otherwise it tells the player why the chart has nothing to show.
  for (auto [pane, chart, empty] :
       {std::tuple{histogram_, totalsHistogram(s, palette(), font()), s.totals.empty() ? noGame : QString()},
        std::tuple{overTime_, overTime(totals, columns, palette(), font()), s.totals.empty() ? noGame : QString()},
        std::tuple{lostOverTime_, overTime(lost, columns, palette(), font()),
                   s.lost.empty() ? noAnalysis : QString()}}) {
    pane->setMinimumSize(chartRoom(*chart, font()));
    pane->showChart(chart, empty);
  }
}

// The points given away need each game analysed once, which for many games
// takes a while: it is done beside the window, which shows what is done
// meanwhile and the whole when it ends.
void StatisticsWindow::analyseWaitingGames() {
  // One analyst at a time. A null cache folder turns the analysis off altogether; an empty but
  // non-null string would not.
  if (analyst_ || cacheFolder_.isNull()) return;
  const int waiting = unanalysed_;
  // Games that cannot be analysed stay waiting: one try for each new count.
  if (waiting == 0 || waiting == triedWaiting_) return;
  // Suppose 7 games wait and 2 of them fail. The read at the end finds 2, which differs from 7, so
  // these are tried once more; if both fail again the count is still 2 and the tries stop.
  triedWaiting_ = waiting;
  analysing_->setText(tr("Analysing your games against best play: %1 to do.").arg(waiting));
  analysing_->show();
  analyst_ = std::make_unique<history::Analyst>(
      recorder_.path(), cacheFolder_.toStdString(), [this](const history::AnalysisProgress& progress) {
        // Queued on the window's thread when the analyst calls from another, with its own copy of
        // the progress, since the original may be gone by then.
        QMetaObject::invokeMethod(this, [this, progress] {
          if (!progress.ended) {
            // A running timer is left to run out. Restarting it at each batch would keep pushing
            // the redraw away while batches come quickly.
            if (!redraw_->isActive()) redraw_->start();
            analysing_->setText(
                tr("Analysing your games against best play: %1 done, %2 to do.").arg(progress.done).arg(progress.left));
            return;
          }
          // Told once: the same games are not tried again until more wait.
          analysing_->setText(
              tr("Not every game could be analysed: %1").arg(QString::fromStdString(progress.problem.value_or(""))));
          analysing_->setVisible(progress.problem.has_value());
          // Reset before the refresh, because analyseWaitingGames() does nothing while an analyst
          // exists and the read that follows may call for another.
          analyst_.reset();
          refresh();
        });
      });
}

std::optional<std::string> StatisticsWindow::idAt(int row) const {
  // The sign is checked before the cast, as a negative row would become a huge index. Nothing is
  // also returned before the first listing and for a row whose summary could not be had.
  if (!listed_ || row < 0 || static_cast<std::size_t>(row) >= listed_->size()) return std::nullopt;
  const std::optional<history::GameSummary>& game = listed_->at(static_cast<std::size_t>(row));
  return game ? std::optional(game->id) : std::nullopt;
}

// Gives null when the row names no game or the history no longer has it. The full record is
// fetched by id, since the list holds summaries. The analysis window is made on first use, as a
// child of this one, and reused for later games.
AnalysisWindow* StatisticsWindow::analyseGame(int row) {
  const std::optional<std::string> id = idAt(row);
  if (!id) return nullptr;
  recorder_.flush();
  const std::vector<GameRecord> games = historyStore().games(*id);
  if (games.empty()) return nullptr;
  if (analysis_ == nullptr) analysis_ = new AnalysisWindow(cacheFolder_, WindowPlace::settingsFileOf(this), this);
  analysis_->analyse(games.front());
  analysis_->open();
  return analysis_;
}

PracticeWindow* StatisticsWindow::practise() {
  recorder_.flush();
  // Made once and kept; each call starts the practice anew, so it also takes in games added since
  // the last one.
  if (practice_ == nullptr) {
    practice_ = new PracticeWindow(recorder_.path(), cacheFolder_, WindowPlace::settingsFileOf(this), this);
  }
  practice_->start();
  practice_->open();
  return practice_;
}

void StatisticsWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The palette was set explicitly in the constructor, so a change of the desktop's colours has to
  // be passed on by hand. Setting it brings a PaletteChange event of its own, which leads to the
  // redraw below.
  if (event->type() == QEvent::ApplicationPaletteChange) setPalette(QApplication::palette());
  const bool redraw = event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange;
  // Charts are drawn with the palette and font of the moment and must be built again to follow a
  // change. A hidden window leaves that to open(), whose read redraws everything.
  if (redraw && isVisible()) showGames();
}

QString StatisticsWindow::exportList(const QString& file) { return exportTo(file, history::Format::kCsv); }

QString StatisticsWindow::exportGames(const QString& file) { return exportTo(file, history::Format::kJsonLines); }

// Both exports come here and differ in the format alone. The branches run from the cheapest
// refusal to the actual writing, and each leaves a sentence that is both shown and returned.
QString StatisticsWindow::exportTo(const QString& file, history::Format format) {
  recorder_.flush();
  history::HistoryStore& store = historyStore();
  // QSaveFile writes to a temporary file and puts it in place of the target at commit(). On every
  // path that does not commit, a file already there keeps its contents.
  QSaveFile out(file);
  QString said;
  int exported = 0;
  // Asked after historyStore() and before the file is opened, so a refused file is never touched.
  const std::optional<QString> refused = history::HeldFiles::refusedForExchange(file);
  if (store.problem()) {
    said = tr("Nothing was exported: %1").arg(*store.problem());
  } else if (refused) {
    said = tr("%1 could not be written: %2").arg(file, *refused);
  } else if (!out.open(QIODevice::WriteOnly)) {
    said = tr("%1 could not be written: %2").arg(file, out.errorString());
  } else {
    history::GameWriter writer(out, format);
    const bool read = store.eachGame([&](const GameRecord& game) {
      // Counted before the game is written, which does no harm as the number is told only after a
      // successful commit.
      ++exported;
      return writer.write(game);
    });
    // Checked ahead of commit(), so a history read in part never replaces an earlier export.
    if (!read) {
      said = tr("Nothing was exported: %1").arg(store.problem().value_or(QString()));
    } else if (!writer.ok() || !out.commit()) {
      said = tr("%1 could not be written: %2").arg(file, out.errorString());
    } else {
      said = tr("Games exported to %1: %2.").arg(file, QString::number(exported));
    }
  }
  said_->setText(said);
  return said;
}

QString StatisticsWindow::importGames(const QString& file) {
  QFile in(file);
  QString said;
  // Opened first: the history is known by the connections that hold it.
  historyStore();
  if (const std::optional<QString> refused = history::HeldFiles::refusedForExchange(file)) {
    said = tr("%1 could not be read: %2").arg(file, *refused);
  } else if (!in.open(QIODevice::ReadOnly)) {
    said = tr("%1 could not be read: %2").arg(file, in.errorString());
  } else {
    recorder_.flush();
    history::HistoryStore& store = historyStore();
    history::RecordReader reader(in);
    // The first few refusals, by number: the rest are like them.
    constexpr std::size_t kTold = 5;
    std::vector<std::string> refusals;
    std::size_t refused = 0;
    int read = 0;
    int committed = 0;
    const auto refuse = [&](const std::string& error) {
      // Every refusal is counted but the first five are kept. Of 8 refusals, five are listed and
      // the last line speaks of 3 others.
      if (refused++ < kTold) refusals.push_back(error);
    };
    int clashes = 0;
    // The store pulls games one by one until the reader has no more, and reports each clash by its
    // number so that the reader can word it. No value in the result means failure, and committed
    // then tells how many games had been added before it.
    const std::optional<int> added = store.merge(
        [&]() -> std::optional<GameRecord> {
          std::optional<GameRecord> game = reader.next(refuse);
          if (game) ++read;
          return game;
        },
        [&](std::size_t nth) {
          refuse(reader.clash(nth));
          ++clashes;
        },
        &committed);
    if (!added && committed > 0) {
      said = tr("The import stopped after %1 games were added: %2").arg(committed).arg(store.lastProblem());
    } else if (!added) {
      said = tr("Nothing was imported: %1").arg(store.lastProblem());
    } else {
      // What was read but neither added nor in clash was already there: 10 read, 6 added and 1
      // clash leave 3 already kept.
      said = tr("Games added: %1; already kept: %2.").arg(*added).arg(read - *added - clashes);
    }
    for (const std::string& error : refusals) {
      said += QLatin1Char('\n') + tr("Not read: %1").arg(QString::fromStdString(error));
    }
    if (refused > kTold) said += QLatin1Char('\n') + tr("Other lines not read: %1.").arg(refused - kTold);
  }
  said_->setText(said);
  // Runs after a failed import too, since some games may have been added before it stopped. No
  // game was removed, so an open analysis can stay.
  historyChanged(false);
  return said;
}

void StatisticsWindow::deleteHistory() {
  recorder_.flush();
  history::HistoryStore& store = historyStore();
  said_->setText(store.clear() ? tr("Every game was deleted.")
                               : tr("The games could not be deleted: %1").arg(store.problem().value_or(QString())));
  historyChanged(true);
}

QString StatisticsWindow::deleteGame(int row) {
  // The row counts in the list as shown, so it is turned into an id before the history changes. A
  // row without a game gives an empty text and changes nothing.
  const std::optional<std::string> id = idAt(row);
  if (!id) return {};
  recorder_.flush();
  history::HistoryStore& store = historyStore();
  QString said = store.deleteGame(*id) ? tr("The game was deleted.")
                                       : tr("The game could not be deleted: %1").arg(store.lastProblem());
  said_->setText(said);
  historyChanged(true);
  return said;
}

void StatisticsWindow::historyChanged(bool deleted) {
  // Counts alone cannot tell old games from new. If three games failed, were deleted, and three
  // others imported, the count would match the old one and the new games would never be tried.
  triedWaiting_ = 0;
  // The analysis may show a game that no longer exists, so any deletion closes it. The practice
  // starts again from the present history if it is visible; a hidden one does so when next opened.
  if (deleted && analysis_ != nullptr) analysis_->close();
  if (practice_ != nullptr && practice_->isVisible()) practice_->start();
  refresh();
}

void StatisticsWindow::chooseExport(bool games) {
  const QString file =
      QFileDialog::getSaveFileName(this, games ? tr("Export games") : tr("Export the list of games"),
                                   games ? QStringLiteral("kor-vex-games.jsonl") : QStringLiteral("kor-vex-games.csv"),
                                   games ? tr("Game records (*.jsonl)") : tr("Comma-separated values (*.csv)"));
  // A cancelled dialog gives an empty name, and nothing is written.
  if (!file.isEmpty()) games ? exportGames(file) : exportList(file);
}

void StatisticsWindow::chooseImport() {
  const QString file =
      QFileDialog::getOpenFileName(this, tr("Import games"), QString(), tr("Game records (*.jsonl);;All files (*)"));
  if (!file.isEmpty()) importGames(file);
}

void StatisticsWindow::confirmDelete() {
  // Cancel is the default button, so pressing Enter at once keeps the games.
  const auto answer = QMessageBox::question(this, tr("Delete history"),
                                            tr("Delete every game kept in your history? This cannot be undone."),
                                            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
  if (answer == QMessageBox::Yes) deleteHistory();
}

void StatisticsWindow::confirmDeleteGame() {
  const std::optional<int> row = chosenRow();
  if (!row) return;
  // Takes the wording from the cells on show; columns 0 and 1 must stay the start time and the
  // total, as in listGames().
  const QAbstractItemModel* shown = listView_->model();
  // The cell already holds local wall time, so it is written as it stands; converting it to local
  // time here would add the offset twice.
  const QString started = QLocale().toString(shown->index(*row, 0).data().toDateTime(), QLocale::ShortFormat);
  const auto answer = QMessageBox::question(
      this, tr("Delete game"),
      tr("Delete the game started %1, with a total of %2, from your history? This cannot be undone.")
          .arg(started, shown->index(*row, 1).data().toString()),
      QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
  if (answer == QMessageBox::Yes) deleteGame(*row);
}

}  // namespace korvex
