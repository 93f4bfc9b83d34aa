/*
 * Lets the player answer again the choices that gave points away in finished games. start() has a
 * worker analyse the games and rebuild the positions, and found() takes them over on the window's
 * thread. next() then picks one and fills the board; the roll button and the rows lead to
 * answer(), which prices the choice, moves the position's progress on, saves it and opens the way
 * to next(). current_ is an index into positions_, held_ is the player's pick of dice, and
 * answering_ holds from next() until answer().
 */
#include "ui/practice/practicewindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>
#include <set>
#include <stdexcept>

#include "advisor/advisors.h"
#include "advisor/analysis.h"
#include "history/analyst.h"
#include "history/practice.h"
#include "ui/advisor/choicetext.h"
#include "ui/art/dieface.h"
#include "ui/art/diesize.h"
#include "ui/language.h"
#include "ui/platform/announcer.h"
#include "ui/platform/windowplace.h"

namespace korvex {

namespace {

QString points(double value) { return QLocale().toString(value, 'f', 1); }

constexpr QSize kSmallestDie(56, 56);

// A die on a button in the desktop's colours, its corners clear; a held one
// framed in the colour the desktop marks a selection with, which stands
// apart from a button's face in a light palette and a dark one alike.
QIcon dieIcon(int face, bool held, const QPalette& palette) {
  constexpr int kScale = 2;
  QImage image = drawDieFace(face, kScale, DieCorners::kClear);
  if (held) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal kFrame = 8 * kScale;
    painter.setPen(QPen(palette.highlight().color(), kFrame));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so the rectangle moves in by half the frame, 8 of its 16
    // pixels, to keep the frame whole inside the image.
    painter.drawRoundedRect(QRectF(image.rect()).adjusted(kFrame / 2, kFrame / 2, -kFrame / 2, -kFrame / 2),
                            kDieCornerRadius * kScale, kDieCornerRadius * kScale);
  }
  return QIcon(QPixmap::fromImage(image));
}

// The positions of the items, each rebuilt from its game's analysis.
std::vector<PracticePosition> positionsOf(const std::vector<history::PracticeItem>& items,
                                          const std::vector<GameRecord>& games, advisor::Advisors& advisors,
                                          const std::stop_token& stop) {
  // Only games that an item points to are analysed below.
  std::set<std::string> wanted;
  for (const history::PracticeItem& item : items) wanted.insert(item.game);
  struct Analysed {
    const GameRecord* game;
    std::shared_ptr<const advisor::Advisor> advisor;
    advisor::GameAnalysis analysis;
  };
  // Keyed by game id, so that several items from one game share a single analysis.
  std::map<std::string, Analysed> analysed;
  for (const GameRecord& game : games) {
    if (!wanted.contains(game.id)) continue;
    auto advisor = advisors.forRules(game.rules, stop);
    if (!advisor) return {};
    try {
      analysed.emplace(game.id, Analysed{&game, advisor, advisor::analyse(*advisor, game)});
    } catch (const std::invalid_argument&) {
      // Not a game under its rules: nothing to practise in it.
    }
  }
  std::vector<PracticePosition> positions;
  for (const history::PracticeItem& item : items) {
    const auto found = analysed.find(item.game);
    if (found == analysed.end()) continue;
    const std::vector<advisor::Choice>& choices = found->second.analysis.choices;
    PracticePosition p{item, found->second.advisor, {}, {}, {}, {}, found->second.game->started};
    bool there = false;
    // One pass gathers what led to the item. For turn 5, roll 2, the entries made in turns below 5
    // fill the card, the hold chosen at turn 5, roll 1 gives the dice held before, and the choice
    // at turn 5, roll 2 gives the position and what the player did. At roll 1 no earlier hold
    // matches, so `held` stays as it began.
    for (const advisor::Choice& c : choices) {
      if (c.turn < item.at.turn && c.chosen.kind == advisor::Option::Kind::kEnter) {
        p.card[static_cast<std::size_t>(c.chosen.row)] = c.chosen.points;
      }
      if (c.turn == item.at.turn && c.roll == item.at.roll - 1 && c.chosen.kind == advisor::Option::Kind::kHold) {
        p.held = c.chosen.held;
      }
      if (c.turn == item.at.turn && c.roll == item.at.roll) {
        p.position = c.from;
        p.chosen = c.chosen;
        there = true;
      }
    }
    // An item whose choice the analysis does not contain is dropped, and so is a position where no
    // dice have been rolled.
    if (there && p.position.rolls > 0) positions.push_back(std::move(p));
  }
  return positions;
}

}  // namespace

PracticeWindow::PracticeWindow(QString historyPath, QString cacheFolder, QString settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), historyPath_(std::move(historyPath)), cacheFolder_(std::move(cacheFolder)) {
  setObjectName(QStringLiteral("practice"));
  // A window of its own takes the application's palette here; changeEvent() takes it again when
  // the desktop's colours change.
  setPalette(QApplication::palette());
  setWindowTitle(tr("Kor-Vex practice"));
  status_ = new QLabel;
  status_->setWordWrap(true);
  // Without this, QLabel would guess from the text whether it is rich text.
  status_->setTextFormat(Qt::PlainText);

  position_ = new QLabel;
  position_->setWordWrap(true);
  position_->setTextFormat(Qt::PlainText);
  // Reached by Tab, so that a screen reader reads the position.
  position_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  position_->setFocusPolicy(Qt::StrongFocus);
  auto* diceRow = new QHBoxLayout;
  for (std::size_t die = 0; die < dice_.size(); ++die) {
    dice_[die] = new QPushButton;
    dice_[die]->setObjectName(QStringLiteral("die%1").arg(die + 1));
    dice_[die]->setCheckable(true);
    dice_[die]->setMinimumSize(kSmallestDie);
    // The click flips the button's own check mark first; toggle() then sets it from held_, which
    // is what counts.
    connect(dice_[die], &QPushButton::clicked, this, [this, die] { toggle(die); });
    diceRow->addWidget(dice_[die]);
  }
  roll_ = new QPushButton(tr("&Roll the other dice"));
  diceRow->addWidget(roll_);
  diceRow->addStretch();
  auto* rowsLabel = new QLabel(tr("&Open rows and what the dice score there:"));
  rows_ = new QListWidget;
  rows_->setAccessibleName(tr("Open rows and what the dice score there"));
  // The label's shortcut letter moves the focus to the list.
  rowsLabel->setBuddy(rows_);
  enter_ = new QPushButton(tr("&Enter in the row"));
  result_ = new QLabel;
  result_->setWordWrap(true);
  result_->setTextFormat(Qt::PlainText);
  next_ = new QPushButton(tr("&Next position"));
  board_ = new QWidget;
  auto* boardLayout = new QVBoxLayout(board_);
  boardLayout->setContentsMargins(0, 0, 0, 0);
  boardLayout->addWidget(position_);
  boardLayout->addLayout(diceRow);
  boardLayout->addWidget(rowsLabel);
  boardLayout->addWidget(rows_, 1);
  boardLayout->addWidget(enter_, 0, Qt::AlignLeft);
  boardLayout->addWidget(result_);
  boardLayout->addWidget(next_, 0, Qt::AlignLeft);
  board_->hide();

  auto* close = new QPushButton(tr("Close"));
  announcer_ = new Announcer(this);
  // The place is kept under the object name set above.
  place_ = new WindowPlace(this, std::move(settingsFile));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(board_, 1);
  layout->addWidget(close, 0, Qt::AlignRight);

  for (auto [widget, name] : {std::pair<QWidget*, const char*>{status_, "status"},
                              {position_, "position"},
                              {roll_, "roll"},
                              {rows_, "rows"},
                              {enter_, "enter"},
                              {result_, "result"},
                              {next_, "next"}}) {
    widget->setObjectName(QString::fromLatin1(name));
  }
  connect(roll_, &QPushButton::clicked, this, &PracticeWindow::roll);
  // The row number travels in the item's data, because filled rows are not listed: with row 0
  // filled, the first item in the list is row 1.
  const auto enterCurrent = [this] {
    if (const QListWidgetItem* item = rows_->currentItem()) enter(static_cast<Row>(item->data(Qt::UserRole).toInt()));
  };
  connect(enter_, &QPushButton::clicked, this, enterCurrent);
  connect(rows_, &QListWidget::itemActivated, this, enterCurrent);
  connect(next_, &QPushButton::clicked, this, &PracticeWindow::next);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

// Destroying the std::jthread asks the worker to stop and waits until it has ended.
PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::open() { place_->show(); }

// Opened at the first answer to be saved. The worker opens a store of its own on the same path, so
// the two threads share no store object.
history::HistoryStore& PracticeWindow::store() {
  if (!store_) store_ = std::make_unique<history::HistoryStore>(historyPath_);
  return *store_;
}

void PracticeWindow::start() {
  board_->hide();
  current_.reset();
  status_->setText(tr("Looking for the mistakes in your games..."));
  // Assigning over a worker that still runs asks it to stop and waits for it. The paths are copied
  // into the lambda, so the thread reads no members of the window.
  worker_ = std::jthread([this, path = historyPath_, folder = cacheFolder_.toStdString()](const std::stop_token& stop) {
    // Games not analysed yet may hold mistakes too.
    history::analyseWaitingGames(
        path, folder, [](const history::AnalysisProgress&) {}, stop);
    history::HistoryStore history(path);
    const std::vector<history::PracticeItem> items = history.practice();
    const int answered = history.practiceAnswers();
    // Held by a shared pointer so that the queued lambda can be copied cheaply. The pointer is
    // const inside that lambda but the vector is not, so found() can still be given it by move.
    auto positions = std::make_shared<std::vector<PracticePosition>>(
        positionsOf(items, history.games(), *advisor::Advisors::in(folder), stop));
    // A run that was stopped may have an incomplete list, so it hands nothing over.
    if (stop.stop_requested()) return;
    // Widgets may be touched only from their own thread, so the result is queued to it; Qt drops
    // the call if the window is gone by then.
    QMetaObject::invokeMethod(
        this, [this, positions, answered] { found(std::move(*positions), answered); }, Qt::QueuedConnection);
  });
}

void PracticeWindow::found(std::vector<PracticePosition> positions, int answered) {
  positions_ = std::move(positions);
  answered_ = answered;
  // The board stays hidden, as start() left it, and the status line alone gives the outcome.
  if (positions_.empty()) {
    status_->setText(
        tr("There are no mistakes to practise: no choice in your finished games gave away %1 points or more.")
            .arg(advisor::kMistakeFrom));
    announcer_->say(status_->text());
  } else {
    next();
  }
  emit ready();
}

void PracticeWindow::showCount() {
  // Learnt positions stay in positions_ and are only left out of the count. answer() updates the
  // progress before it calls this, so a position just learnt is already missing from the number.
  const auto left = std::count_if(positions_.begin(), positions_.end(),
                                  [](const PracticePosition& p) { return !p.item.progress.learnt; });
  status_->setText(tr("Positions to practise: %1. Answers given: %2.").arg(left).arg(answered_));
}

// The pointer leads into positions_ and is good only until found() replaces the list.
const PracticePosition* PracticeWindow::shown() const { return current_ ? &positions_[*current_] : nullptr; }

void PracticeWindow::next() {
  // Built in the order of positions_, so that the index that comes back fits both lists.
  std::vector<history::PracticeProgress> progress;
  for (const PracticePosition& p : positions_) progress.push_back(p.item.progress);
  current_ = history::nextToPractise(progress, answered_);
  if (!current_) {
    board_->hide();
    status_->setText(tr("Every mistake is learnt: each was answered with the best choice three times in a row."));
    announcer_->say(status_->text());
    return;
  }
  showCount();
  const PracticePosition& p = positions_[*current_];
  // The dice start as they were held in the game before this roll, and the player changes them
  // from there.
  held_ = p.held;
  answering_ = true;
  const QString text = describe(p);
  position_->setText(text);
  position_->setAccessibleName(text);
  rows_->clear();
  for (int row = 0; row < kRows; ++row) {
    const auto r = static_cast<Row>(row);
    if (advisor::isFilled(p.position.filled, r)) continue;
    const int worth = rules::points(r, rules::countFaces(p.position.dice), p.advisor->rules());
    auto* item = new QListWidgetItem(tr("%1: %2").arg(shownCaption(r)).arg(worth), rows_);
    item->setData(Qt::UserRole, row);
  }
  // With a row selected from the start, the enter button has something to act on at once.
  rows_->setCurrentRow(0);
  result_->clear();
  // Takes away the previous answer, which answer() put here for the screen reader.
  next_->setAccessibleDescription(QString());
  showDice();
  for (QWidget* w : std::initializer_list<QWidget*>{rows_, enter_}) w->setEnabled(true);
  // After the third roll nothing can be held, and entering in a row is the only answer left.
  roll_->setEnabled(p.position.rolls < 3);
  // Opened again by answer(), so a position cannot be passed over unanswered.
  next_->setEnabled(false);
  board_->show();
  position_->setFocus();
  announcer_->say(text);
}

QString PracticeWindow::describe(const PracticePosition& p) const {
  QStringList card;
  for (int row = 0; row < kRows; ++row) {
    const auto r = static_cast<Row>(row);
    if (advisor::isFilled(p.position.filled, r)) {
      card << tr("%1 %2").arg(shownCaption(r)).arg(p.card[static_cast<std::size_t>(row)]);
    }
  }
  QStringList faces;
  QStringList held;
  for (std::size_t die = 0; die < p.position.dice.size(); ++die) {
    faces << QString::number(p.position.dice[die]);
    // Takes the text just added for this die. If the first three dice show 3 5 5 and the first and
    // third were held, they add "3 5 5" to the faces and "3 5" to the held ones.
    if (p.held[die]) held << faces.back();
  }
  QString text = tr("Turn %1, after roll %2 of 3: the dice show %3.")
                     .arg(p.item.at.turn)
                     .arg(p.position.rolls)
                     .arg(faces.join(u' '));
  text += QLatin1Char(' ');
  if (!held.isEmpty()) text += tr("Held before this roll: %1.").arg(held.join(u' ')) + QLatin1Char(' ');
  text += p.position.rolls < 3 ? tr("Rolls left: %1.").arg(3 - p.position.rolls) : tr("No roll is left.");
  text += QLatin1Char('\n');
  text += card.isEmpty() ? tr("The card is empty.") : tr("Card so far: %1.").arg(card.join(QStringLiteral(", ")));
  text += QLatin1Char(' ');
  text += tr("Upper rows: %1; the bonus is paid above %2.").arg(p.position.upperSum).arg(p.advisor->rules().bonusAbove);
  return text;
}

void PracticeWindow::showDice() {
  // A position must be shown, as the pointer is used without a check.
  const PracticePosition* p = shown();
  for (std::size_t die = 0; die < dice_.size(); ++die) {
    QPushButton* button = dice_[die];
    const QString face = QString::number(p->position.dice[die]);
    button->setChecked(held_[die]);
    // Drawn anew each time, since the frame depends on both held_ and the palette.
    button->setIcon(dieIcon(p->position.dice[die], held_[die], palette()));
    button->setIconSize(QSize(kDieWidth, kDieHeight) / 2);
    button->setText(held_[die] ? tr("%1\nheld").arg(face) : face);
    // The face and "held" show whole at any font.
    button->setMinimumSize(button->sizeHint().expandedTo(kSmallestDie));
    button->setAccessibleName(held_[die] ? tr("Die %1: %2, held").arg(die + 1).arg(face)
                                         : tr("Die %1: %2").arg(die + 1).arg(face));
    button->setEnabled(answering_ && p->position.rolls < 3);
  }
}

// The desktop's colours followed, and the held dice framed in them.
void PracticeWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Setting the palette brings a PaletteChange of its own, which redraws the dice by the next
  // line. The check there also covers a change that comes before a position is shown, such as one
  // raised by the constructor before the buttons exist.
  if (event->type() == QEvent::ApplicationPaletteChange) setPalette(QApplication::palette());
  if (event->type() == QEvent::PaletteChange && shown() != nullptr) showDice();
}

void PracticeWindow::toggle(std::size_t die) {
  if (answering_ && shown() != nullptr && shown()->position.rolls < 3) held_[die] = !held_[die];
  // Needed even when held_ did not change: the click has already flipped the button, and this puts
  // its check mark back.
  showDice();
}

void PracticeWindow::roll() {
  const PracticePosition* p = shown();
  // No dice are thrown here. Which dice to hold is itself the answer, so it is turned into an
  // option and judged.
  if (answering_ && p != nullptr && p->position.rolls < 3) answer(p->advisor->hold(p->position, held_));
}

void PracticeWindow::enter(Row row) {
  const PracticePosition* p = shown();
  // An activated list item arrives here as well as the button's click, so the state is checked
  // here and not left to the button.
  if (answering_ && p != nullptr && !advisor::isFilled(p->position.filled, row))
    answer(p->advisor->entry(p->position, row));
}

void PracticeWindow::answer(const advisor::Option& chosen) {
  PracticePosition& p = positions_[*current_];
  const double cost = p.advisor->cost(p.position, chosen);
  // Relies on options() listing the best choice first. The option is copied because the list is a
  // temporary.
  const advisor::Option best = p.advisor->options(p.position).front();
  // Counted before the progress is worked out, since `due` is measured on this same count: due at
  // 12 with 9 answers given means 3 more answers.
  ++answered_;
  p.item.progress = history::afterAnswer(p.item.progress, cost, answered_);
  const int after = p.item.progress.due - answered_;
  // A choice within kSameAsBest of the best counts as right, so the text names the player's choice
  // and not the one listed first. The three-part arg() fills its places in one pass, so a percent
  // sign in an inserted text is left alone.
  QString text = cost <= history::kSameAsBest
                     ? tr("Right: %1 is the best choice.").arg(choiceText(chosen, p.position.dice))
                     : tr("%1 costs %2 points against the best choice, %3.")
                           .arg(choiceText(chosen, p.position.dice), points(cost), choiceText(best, p.position.dice));
  text += QLatin1Char(' ');
  text += p.item.progress.learnt ? tr("Best three times in a row: this position is learnt and leaves the practice.")
                                 : tr("It comes back after %1 more answers.").arg(after);
  text += QLatin1Char(' ');
  text += tr("In the game you chose %1.").arg(choiceText(p.chosen, p.position.dice));
  // A failed save only adds a line to the result; the new progress stays in positions_ and the
  // practice goes on.
  if (!store().savePracticeAnswer(p.item, answered_)) {
    text += QLatin1Char('\n') + tr("Your progress cannot be kept: %1").arg(store().problem().value_or(QString()));
  }
  // Cleared before showDice(), which disables the dice by it.
  answering_ = false;
  showDice();
  for (QWidget* w : std::initializer_list<QWidget*>{roll_, rows_, enter_}) w->setEnabled(false);
  result_->setText(text);
  showCount();
  // Enabled before it is given the focus, which a disabled button cannot take. The description set
  // in between lets a screen reader find the result on the focused button.
  next_->setEnabled(true);
  next_->setAccessibleDescription(text);
  next_->setFocus();
  announcer_->say(text);
}

}  // namespace korvex
