/*
 * Shows beside a running game what the best move is, what the last choice cost and, once the game
 * is over, a review of its points. open() starts the loader once; until it delivers, follow()
 * keeps just the latest view, which solved() then plays back. From then on a view goes through the
 * follower, and render() turns the view and the decision, if there is one, into labels and table
 * rows. advisor_ and follower_ are set together, so a non-null advisor_ means that both can be
 * used. newGame() has to come before the first view of the next game, as it drops what was
 * followed so far.
 */
#include "ui/advisor/advisorwindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "advisor/analysis.h"
#include "history/recorder.h"
#include "ui/advisor/advisorloader.h"
#include "ui/advisor/choicetext.h"
#include "ui/chartwindows/chartwindows.h"
#include "ui/language.h"
#include "ui/platform/announcer.h"
#include "ui/platform/windowplace.h"

namespace korvex {

namespace {

constexpr int kOptionsShown = 5;

QString points(double value) { return QLocale().toString(value, 'f', 1); }

// A minus comes with the number itself, so just the plus is added, and 0 gets one too.
QString signedPoints(double value) { return (value >= 0 ? QStringLiteral("+") : QString()) + points(value); }

// The headings of the table of options, the first the window shows.
QStringList optionHeadings() { return {AdvisorWindow::tr("Move"), AdvisorWindow::tr("Expected final score")}; }

}  // namespace

AdvisorWindow::AdvisorWindow(QString cacheFolder, QString settingsFile, QWidget* game, Announcer& announcer)
    : QWidget(game, Qt::Tool),
      cacheFolder_(std::move(cacheFolder)),
      game_(game),
      announcer_(announcer),
      advice_(new QLabel(this)),
      lines_(new QTreeWidget(this)),
      lastChoice_(new QLabel(this)),
      analyse_(new QPushButton(tr("&Analyse this game..."), this)),
      place_(new WindowPlace(this, std::move(settingsFile), false)) {
  setObjectName(QStringLiteral("advisorWindow"));
  setWindowTitle(tr("Kor-Vex advisor"));
  advice_->setObjectName(QStringLiteral("advice"));
  lastChoice_->setObjectName(QStringLiteral("lastChoice"));
  for (QLabel* label : {advice_, lastChoice_}) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
  lines_->setObjectName(QStringLiteral("choices"));
  lines_->setRootIsDecorated(false);
  lines_->setItemsExpandable(false);
  lines_->setAllColumnsShowFocus(true);
  lines_->setSelectionMode(QAbstractItemView::SingleSelection);
  lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // No scroll bars are needed, because fitContent() makes the table exactly as large as its rows.
  lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lines_->header()->setStretchLastSection(false);
  // The headings are set before there are rows, because keepTitleAndHeadingsWhole() measures them
  // at the end of this constructor.
  lines_->setHeaderLabels(optionHeadings());
  lines_->hide();
  analyse_->setObjectName(QStringLiteral("analyseGame"));
  analyse_->hide();
  connect(analyse_, &QPushButton::clicked, this, &AdvisorWindow::analyseGame);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(advice_);
  layout->addWidget(lines_, 1);
  layout->addWidget(lastChoice_);
  layout->addWidget(analyse_, 0, Qt::AlignLeft);
  // The window takes the size its content asks, whatever the font.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Comes last: it reads the title, the headings and the layout's margins, which have to be in
  // place by now.
  keepTitleAndHeadingsWhole();
}

// Members go in reverse order, so solver_, declared last, is stopped and joined while the advisor
// and the follower still exist.
AdvisorWindow::~AdvisorWindow() = default;

void AdvisorWindow::open() {
  place_->show(false);
  announcer_.say(tr("The advisor's window is open beside the game; F6 goes to it and back."));
  // One load serves the window's whole life. solver_ stays joinable from its start on, finished or
  // not, so opening the window again during or after the load starts no second one.
  if (advisor_ != nullptr || solver_.joinable()) return;
  advice_->setText(tr("Working out the best play. The game goes on meanwhile."));
  solver_ = loadAdvisor(cacheFolder_, this,
                        [this](std::shared_ptr<const advisor::Advisor> loaded) { solved(std::move(loaded)); });
}

// Runs on the window's own thread, since the window is the loader's receiver; no lock is needed
// between this and follow().
void AdvisorWindow::solved(std::shared_ptr<const advisor::Advisor> solvedAdvisor) {
  advisor_ = std::move(solvedAdvisor);
  follower_ = std::make_unique<advisor::Follower>(*advisor_);
  if (pending_) follow(*pending_);
}

void AdvisorWindow::newGame() {
  // Without an advisor there is no follower to replace yet; solved() makes a fresh one.
  if (advisor_ != nullptr) follower_ = std::make_unique<advisor::Follower>(*advisor_);
  pending_.reset();
  wholeGame_ = false;
}

void AdvisorWindow::follow(const GameView& view) {
  // A view with no row filled is the start of a card, and the flag then holds until newGame(). A
  // window first opened with three rows filled never sees such a view, so that game ends without a
  // review. This stands before the return below so that it counts during the load too.
  if (std::none_of(view.filled.begin(), view.filled.end(), std::identity())) wholeGame_ = true;
  if (advisor_ == nullptr) {
    pending_ = view;
    return;
  }
  // render() asks the same follower for the position and the review, so the view is observed
  // first.
  const std::optional<advisor::Decision> decision = follower_->observe(view);
  render(view, decision);
}

// Another font, from the desktop or a scale, takes another size.
void AdvisorWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) keepTitleAndHeadingsWhole();
  // With no rows the table is hidden and has nothing to fit.
  if (event->type() == QEvent::FontChange && lines_->topLevelItemCount() > 0) fitContent();
  QWidget::changeEvent(event);
}

// Closing hides the window but keeps it with its advisor, ready for the next open(). The menu's
// own hide() sends no close event, so closed() tells of the player's closing alone.
void AdvisorWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

void AdvisorWindow::render(const GameView& view, const std::optional<advisor::Decision>& decision) {
  if (decision) {
    // Costs show one decimal, so anything under 0.05 would read as 0.0: a cost of 0.04 counts as
    // the best choice, one of 0.06 is shown as 0.1. Without a decision the label keeps its earlier
    // text.
    lastChoice_->setText(decision->cost < 0.05
                             ? tr("Your last choice, %1, was the best (cost 0.0).")
                                   .arg(choiceText(decision->chosen, decision->from.dice))
                             : tr("Your last choice, %1, cost %2 points against the best, %3.")
                                   .arg(choiceText(decision->chosen, decision->from.dice), points(decision->cost),
                                        choiceText(decision->best, decision->from.dice)));
  }
  // The history's record of the game is there to analyse once the game is over.
  analyse_->setVisible(view.over && history_ != nullptr);
  if (view.over) {
    if (wholeGame_) {
      showReview(follower_->review(view.total));
    } else {
      advice_->setText(tr("The advisor did not follow this whole game, so it gives no review of it."));
      showLines({}, {});
    }
    return;
  }
  const std::optional<advisor::Position> position = follower_->position(view);
  if (!position) return;
  // Before the first roll there are no dice to choose about, just an expectation. The advisor's
  // value covers the points still to come, so the card's total is added: 120 on the card and a
  // value of 95.5 show 215.5.
  if (position->rolls == 0) {
    advice_->setText(
        tr("Expected final score with best play: %1").arg(points(view.total + advisor_->value(*position))));
    showLines({}, {});
    return;
  }
  const std::vector<advisor::Option> options = advisor_->options(*position);
  // The first option is taken as the best, so this relies on options() giving at least one, best
  // first. The text is escaped for the label, which has markup of its own, and goes to the
  // announcer plain.
  const QString best = choiceText(options.front(), position->dice);
  advice_->setText(tr("<b>Best move:</b> %1").arg(best.toHtmlEscaped()));
  std::vector<QStringList> rows;
  // Late in a game there may be fewer options than the table has room for.
  const std::size_t shown = std::min<std::size_t>(options.size(), kOptionsShown);
  for (std::size_t i = 0; i < shown; ++i) {
    rows.push_back({choiceText(options[i], position->dice), points(view.total + options[i].value)});
  }
  showLines(optionHeadings(), rows);
  // A roll brings a new best move; a hold leaves it as it was.
  if (!decision) announcer_.say(tr("Advisor: %1.").arg(best));
}

QWidget* AdvisorWindow::analyseGame() {
  if (history_ == nullptr || !history_->game()) return nullptr;
  QString why;
  // When no chart windows are to be had, `why` holds the reason, which is both shown and said.
  const ChartWindows* windows = chartWindows(why);
  if (windows == nullptr) {
    advice_->setText(why.toHtmlEscaped());
    announcer_.say(why);
    return nullptr;
  }
  // The analysis window is made on first use and then reopened for later games.
  if (analysis_ == nullptr) analysis_ = windows->analysis(cacheFolder_, WindowPlace::settingsFileOf(this), game_);
  windows->openAnalysis(analysis_, *history_->game());
  return analysis_;
}

std::vector<QStringList> AdvisorWindow::reviewLines(const advisor::Review& review) {
  // The luck is the rest of the figures as shown rather than rounded on its
  // own: that is what it is, and the total stays as the card has it.
  const advisor::ShownIdentity shown = advisor::shownIdentity(review.total, review.expected, review.lost, 1);
  // The figures come as whole tenths that add up as shown. With a total of 230, an average of
  // 245.3 and 12.1 given away, the luck is 230 - 245.3 + 12.1 = -3.2, held as -32.
  const auto tenths = [](long long value) { return static_cast<double>(value) / 10; };
  std::vector<QStringList> rows = {
      {tr("Your final total"), QString::number(review.total)},
      {tr("What best play scores on average from an empty card"), points(tenths(shown.expected))},
      {tr("Points your %1 choices gave away against best play").arg(review.decisions), points(tenths(shown.lost))},
      {tr("Luck of the dice: your total less best play's average, plus the points given away"),
       signedPoints(tenths(shown.luck))},
  };
  for (const advisor::CostlyTurn& turn : review.costliestTurns) {
    for (const advisor::Decision& choice : turn.choices) {
      const QString chosen = choiceText(choice.chosen, choice.from.dice);
      const QString best = choiceText(choice.best, choice.from.dice);
      // A choice can come before the first roll of a turn, and then has no roll number to name.
      // The two choice texts go in with one arg() call, so a percent sign in one is not taken for
      // a place to fill.
      rows.push_back(
          {choice.from.rolls > 0
               ? tr("Turn %1, after roll %2: you chose to %3; the best was to %4")
                     .arg(turn.turn)
                     .arg(choice.from.rolls)
                     .arg(chosen, best)
               : tr("Turn %1, before rolling: you chose to %2; the best was to %3").arg(turn.turn).arg(chosen, best),
           points(choice.cost)});
    }
  }
  return rows;
}

void AdvisorWindow::showReview(const advisor::Review& review) {
  advice_->setText(tr("<b>Review of the game</b>"));
  const std::vector<QStringList> rows = reviewLines(review);
  showLines({tr("Review"), tr("Points")}, rows);
  announcer_.say(tr("Advisor: review of the game, %1 lines.").arg(rows.size()));
}

void AdvisorWindow::showLines(const QStringList& headings, const std::vector<QStringList>& lines) {
  lines_->clear();
  // An empty list hides the table, so a caller with nothing to list passes {} for both arguments.
  lines_->setVisible(!lines.empty());
  if (lines.empty()) return;
  lines_->setHeaderLabels(headings);
  lines_->setAccessibleName(headings.join(QStringLiteral(", ")));
  for (const QStringList& line : lines) {
    auto* item = new QTreeWidgetItem(lines_, line);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
  // With a current line set, the arrow keys start from the first row.
  lines_->setCurrentItem(lines_->topLevelItem(0));
  fitContent();
}

// From the opening on, before the first options show, the window is as wide
// as the desktop's title bar needs for its title and the table for the
// options' headings.
void AdvisorWindow::keepTitleAndHeadingsWhole() {
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics title(bold);
  // The bar holds the window's icon and three buttons beside the title, which
  // it writes in bold.
  const int forTitle = title.horizontalAdvance(windowTitle()) + 8 * title.height();
  int forTable = 2 * lines_->frameWidth();
  for (int column = 0; column < lines_->header()->count(); ++column) {
    forTable += lines_->header()->sectionSizeHint(column);
  }
  const QMargins margins = layout()->contentsMargins();
  // The layout fixes the window to its content, so the width is asked for through the label, less
  // the margins the layout adds back. For 278 wanted and margins of 9 on both sides the label gets
  // 260.
  advice_->setMinimumWidth(std::max(forTitle, forTable) - margins.left() - margins.right());
}

// The table is as large as its lines, so that every line shows at any font
// size; the window grows with it.
void AdvisorWindow::fitContent() {
  int width = 2 * lines_->frameWidth();
  for (int column = 0; column < lines_->columnCount(); ++column) {
    lines_->resizeColumnToContents(column);
    width += lines_->columnWidth(column);
  }
  // With a frame of 1, a header of 24 and five rows of 20, the height is 2 + 24 + 100 = 126.
  int height = 2 * lines_->frameWidth() + lines_->header()->sizeHint().height();
  for (int row = 0; row < lines_->topLevelItemCount(); ++row) {
    height += lines_->visualItemRect(lines_->topLevelItem(row)).height();
  }
  lines_->setFixedSize(width, height);
}

}  // namespace korvex
