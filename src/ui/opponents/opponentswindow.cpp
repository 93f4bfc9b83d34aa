/*
 * Plays the computer players' turns beside the player's game and shows them roll by roll. Each
 * entry of the player leads to catchUp(), which plays the turns that are due at once and queues
 * one step for each roll; showNext() then takes the steps off the queue, driven by a timer or by
 * skip(). So the match can be ahead of the window, and shownTurns_ keeps how far each seat's card
 * has been shown. While steps are left, the game can hand over its next roll or its end, and both
 * run when the last step is done. The seats of match_ and the names in playing_ share their
 * indexes, so a change of players needs startMatch().
 */
#include "ui/opponents/opponentswindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <random>

#include "scoring/rules.h"
#include "ui/advisor/advisorloader.h"
#include "ui/language.h"
#include "ui/platform/announcer.h"
#include "ui/platform/windowplace.h"

namespace korvex {

namespace {

// The two lines below the scoring rows of the table, which is built with kRows + 2 lines.
constexpr int kBonusLine = kRows;
constexpr int kTotalLine = kRows + 1;
constexpr int kNoSeat = -2;  // no one to move: the game is over
constexpr int kDieHeight = 40;
constexpr int kKeptFrame = 3;

// Milliseconds between two steps. kInstant needs no value of its own, as catchUp() skips through
// the steps then and does not start the timer.
int pace(ShowSpeed speed) { return speed == ShowSpeed::kSlow ? 1100 : 450; }

// With dice 2 5 5 1 6 and the second and third kept, this gives "5 5"; without `kept` it gives all
// the dice.
QString faces(const rules::Dice& dice, const advisor::Held* kept = nullptr) {
  QStringList shown;
  for (std::size_t die = 0; die < dice.size(); ++die) {
    if (kept == nullptr || (*kept)[die]) shown << QString::number(dice[die]);
  }
  return shown.join(QLatin1Char(' '));
}

bool noneKept(const advisor::Held& kept) { return std::none_of(kept.begin(), kept.end(), std::identity()); }

// A column's bonus once it is decided, blank before: earned, or missed with
// every upper row filled.
QString decidedBonus(int upperSum, const std::array<bool, kRows>& filled) {
  bool upperFilled = true;
  for (int row = 0; row < kRows; ++row)
    upperFilled = upperFilled && (!rules::isUpper(static_cast<Row>(row)) || filled[row]);
  const int points = rules::bonus(upperSum);
  // A 0 is written only when no upper row is open, since until then the bonus may still be earned.
  return points > 0 || upperFilled ? QString::number(points) : QString();
}

// Each computer player's column, then the player's; none for no seat.
int columnOf(const QTableWidget* cards, int seat) {
  // A seat of -1 is the player, whose column is the last; -1 as a result is a column that does not
  // exist, so nothing matches it.
  if (seat == kNoSeat) return -1;
  return seat < 0 ? cards->columnCount() - 1 : seat;
}

void put(QTableWidget* cards, int line, int seat, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The table owns its items and deletes the one replaced here, so a cell can be written again at
  // will.
  cards->setItem(line, columnOf(cards, seat), item);
}

// The mark over the column of the seat to move, and a blank as large over
// the others, so that no column changes its width as the mark moves on.
QIcon moverMark(const QWidget& window, bool moving) {
  const int side = window.fontMetrics().height();
  QPixmap mark(side, side);
  mark.fill(Qt::transparent);
  if (moving) {
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(window.palette().windowText());
    // A triangle pointing right, in from the edges: for a side of 20 its corners are (4, 4), (16,
    // 10) and (4, 16).
    const QPointF points[3] = {{side * 0.2, side * 0.2}, {side * 0.8, side * 0.5}, {side * 0.2, side * 0.8}};
    painter.drawPolygon(points, 3);
  }
  return QIcon(mark);
}

}  // namespace

OpponentsWindow::OpponentsWindow(QString cacheFolder, QString settingsFile, QWidget* game, Announcer& announcer,
                                 std::function<QImage(int)> face)
    : QWidget(game, Qt::Tool),
      cacheFolder_(std::move(cacheFolder)),
      announcer_(announcer),
      face_(std::move(face)),
      status_(new QLabel(this)),
      skip_(new QPushButton(tr("&Skip (Esc)"), this)),
      cards_(new QTableWidget(kRows + 2, 0, this)),
      standings_(new QLabel(this)),
      pace_(new QTimer(this)),
      place_(new WindowPlace(this, std::move(settingsFile), false)) {
  setObjectName(QStringLiteral("opponentsWindow"));
  setWindowTitle(tr("Kor-Vex opponents"));
  status_->setObjectName(QStringLiteral("opponentTurn"));
  standings_->setObjectName(QStringLiteral("standings"));
  for (QLabel* label : {status_, standings_}) {
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
  auto* diceRow = new QHBoxLayout;
  for (std::size_t die = 0; die < dice_.size(); ++die) {
    dice_[die] = new QLabel(this);
    dice_[die]->setObjectName(QStringLiteral("opponentDie%1").arg(die + 1));
    // 40 + 2 * 3 = 46, the height of a die with its frame, so the row is as tall before the first
    // dice as with them.
    dice_[die]->setMinimumHeight(kDieHeight + 2 * kKeptFrame);
    diceRow->addWidget(dice_[die]);
  }
  diceRow->addStretch(1);
  diceRow->addWidget(skip_);
  skip_->setObjectName(QStringLiteral("skipTurns"));
  connect(skip_, &QPushButton::clicked, this, &OpponentsWindow::skip);

  cards_->setObjectName(QStringLiteral("opponentCards"));
  cards_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cards_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab leaves the table instead of walking through its cells, so the keyboard can get past it.
  cards_->setTabKeyNavigation(false);
  QStringList lines;
  for (int row = 0; row < kRows; ++row) lines << shownCaption(static_cast<Row>(row));
  lines << tr("Bonus") << tr("Total");
  cards_->setVerticalHeaderLabels(lines);
  cards_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  cards_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The table asks for the room its contents need. With both scroll bars off, a cell outside that
  // room could not be scrolled to by them.
  cards_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  cards_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cards_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addLayout(diceRow);
  // As tall as its rows, no taller: room to spare goes below the standings.
  cards_->setSizePolicy(cards_->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
  layout->addWidget(cards_);
  layout->addWidget(standings_);
  layout->addStretch(1);

  connect(pace_, &QTimer::timeout, this, &OpponentsWindow::showNext);
  // Until loaded() is called with the advisor, catchUp() plays nothing; the player's entries are
  // still followed and counted.
  loader_ = loadAdvisor(cacheFolder_, this,
                        [this](std::shared_ptr<const advisor::Advisor> advisor) { loaded(std::move(advisor)); });
  status_->setText(tr("Working out how the computer players play. The game goes on meanwhile."));
}

OpponentsWindow::~OpponentsWindow() = default;

void OpponentsWindow::loaded(std::shared_ptr<const advisor::Advisor> advisor) {
  advisor_ = std::move(advisor);
  status_->setText(tr("The computer players take their turns after each of yours."));
  // The player may have entered turns while the advisor was being made. After three entries, three
  // turns of each computer player are played and queued here.
  catchUp();
}

// Returns whether the chosen players are the ones playing now. On false they wait in chosen_ until
// the next kNewGame event, since a match cannot change its players once the player has rolled or
// filled a row.
bool OpponentsWindow::choose(const OpponentChoice& choice, const GameView& now) {
  chosen_ = choice;
  // The pace is no part of the match: it changes at once.
  playing_.speed = choice.speed;
  // Name and level both count, so a new name alone also asks for a new match. Choosing the present
  // players again cancels a change that was waiting, as chosen_ has already been replaced.
  if (choice.opponents == playing_.opponents) return true;
  const bool unrolled =
      now.rolls == 0 && !now.over && std::none_of(now.filled.begin(), now.filled.end(), std::identity());
  if (!unrolled) return false;
  playing_ = choice;
  startMatch();
  return true;
}

void OpponentsWindow::follow(const GameEvent& event) {
  switch (event.kind) {
    case GameEvent::Kind::kNewGame:
      playing_ = chosen_;
      startMatch();
      break;
    case GameEvent::Kind::kEntry:
      // This comes first: the player's card, the standings and the number of turns due are all
      // worked out from player_.
      player_ = event.view;
      showPlayersCard();
      showStandings();
      catchUp();
      break;
    case GameEvent::Kind::kLeft:
      // The steps are dropped, not shown, and a roll that waited for them goes with them.
      steps_.clear();
      pace_->stop();
      heldRoll_ = nullptr;
      // A held end ran when the game was about to be left.
      heldEnd_ = nullptr;
      break;
    default:
      break;
  }
}

int OpponentsWindow::playerTurns() const {
  return static_cast<int>(std::count(player_.filled.begin(), player_.filled.end(), true));
}

// Starts over with the players in playing_. Everything that belongs to the old match goes first:
// its queued steps, the timer, a waiting roll and the player's card.
void OpponentsWindow::startMatch() {
  steps_.clear();
  pace_->stop();
  heldRoll_ = nullptr;
  player_ = {};
  // One count for each seat, as enterTurn() writes to it by seat index.
  shownTurns_.assign(playing_.opponents.size(), 0);
  // The computer players' dice come from a source of their own, so the
  // player's dice are the ones they would have rolled alone.
  std::random_device device;
  std::vector<advisor::Level> levels;
  for (const Opponent& opponent : playing_.opponents) levels.push_back(opponent.level);
  // Two 32-bit draws make up one 64-bit seed, the first in the upper half.
  match_ = Match(levels, (static_cast<std::uint64_t>(device()) << 32) | device());
  cards_->clearContents();
  cards_->setColumnCount(static_cast<int>(playing_.opponents.size()) + 1);
  QStringList names;
  for (const Opponent& opponent : playing_.opponents) {
    names << tr("%1 (%2)").arg(opponent.name, shownLevel(opponent.level));
  }
  cards_->setHorizontalHeaderLabels(names << tr("You"));
  // Dice of value 0 blank all the places.
  showDice({}, {});
  skip_->setEnabled(false);
  // The mark sits on the header items, which setHorizontalHeaderLabels() has made; before that,
  // markMover() would find none in a new column.
  markMover(-1);
  showStandings();
  if (match_.empty()) {
    hide();
    return;
  }
  open();
}

void OpponentsWindow::open() {
  // A match without computer players has nothing to show. The early return also keeps the
  // announcement from being repeated while the window is up.
  if (isVisible() || match_.empty()) return;
  place_->show(false);
  announcer_.say(tr("The opponents' window is open beside the game; F6 goes to it and back."));
}

// Brings the computer players level with the player's filled rows, then sees to it that the new
// turns are shown. It can be called at any time: without an advisor or a match it does nothing,
// and turns already played are not played again.
void OpponentsWindow::catchUp() {
  if (advisor_ == nullptr || match_.empty()) return;
  while (match_.turnsPlayed() < std::min(playerTurns(), static_cast<int>(kRows))) {
    const int turn = match_.turnsPlayed();
    match_.playTurn(*advisor_);
    // Steps are queued seat by seat within a turn. Two players who take 3 and 2 rolls add 5 steps,
    // the first player's 3 before the other's.
    for (std::size_t seat = 0; seat < match_.seats().size(); ++seat) {
      const auto rolls = match_.seats()[seat].turns.back().rolls.size();
      for (std::size_t roll = 0; roll < rolls; ++roll) {
        steps_.push_back({static_cast<int>(seat), turn, static_cast<int>(roll)});
      }
    }
  }
  if (steps_.empty()) return;
  // The turns are played though not yet shown, so results() is already ahead of the cards at this
  // point.
  emit played();
  // This has to come before the showing starts, since showNext() disables the button again after
  // the last step.
  skip_->setEnabled(true);
  // A closed window must not keep the game waiting, so its steps are gone through at once, as at
  // the instant pace. If the timer is already running, the new steps simply join the end of the
  // queue.
  if (!isVisible() || playing_.speed == ShowSpeed::kInstant) {
    skip();
  } else if (!pace_->isActive()) {
    showNext();
    // The first step has just been shown without delay. If it was also the last, showNext() has
    // finished up and the timer is not needed.
    if (showing()) pace_->start(pace(playing_.speed));
  }
}

std::vector<OpponentResult> OpponentsWindow::results() const {
  std::vector<OpponentResult> results;
  for (std::size_t seat = 0; seat < match_.seats().size(); ++seat) {
    const Opponent& opponent = playing_.opponents[seat];
    results.push_back({opponent.name.toStdString(), std::string(advisor::levelInfo(opponent.level).id),
                       match_.total(static_cast<int>(seat))});
  }
  return results;
}

void OpponentsWindow::skip() {
  while (showing()) showNext();
}

// True means that the roll is taken over and runs after the last step; false leaves it to the
// caller to go on. Asking again while it waits replaces the earlier one, so only one roll follows.
bool OpponentsWindow::holdRoll(std::function<void()> roll) {
  if (!showing()) return false;
  heldRoll_ = std::move(roll);
  return true;
}

bool OpponentsWindow::holdEnd(std::function<void()> end) {
  if (!showing()) return false;
  heldEnd_ = std::move(end);
  return true;
}

void OpponentsWindow::leaving() {
  // Going through the remaining steps makes showNext() run the held end, so it is not lost when
  // the game is left.
  if (heldEnd_) skip();
}

void OpponentsWindow::showNext() {
  if (steps_.empty()) return;
  // The step is copied and taken off the queue before it is shown, so that the standings written
  // during the last step find nothing left to show and can be final.
  const Step step = steps_.front();
  steps_.pop_front();
  showStep(step);
  if (showing()) return;
  pace_->stop();
  skip_->setEnabled(false);
  markMover(playerTurns() < kRows ? -1 : kNoSeat);
  // The member is emptied before the call, so a callback that leads back here is not run twice and
  // can leave a new one to wait.
  if (heldRoll_) std::exchange(heldRoll_, nullptr)();
  if (heldEnd_) std::exchange(heldEnd_, nullptr)();
}

void OpponentsWindow::showStep(const Step& step) {
  const Match::Seat& seat = match_.seats()[static_cast<std::size_t>(step.seat)];
  const advisor::ComputerTurn& turn = seat.turns[static_cast<std::size_t>(step.turn)];
  const auto roll = static_cast<std::size_t>(step.roll);
  const rules::Dice& dice = turn.rolls[roll];
  // A hold lies between two rolls: three rolls have two holds. The last roll has none to look up,
  // so it marks no die as kept and names the row entered instead.
  const bool last = roll + 1 == turn.rolls.size();
  const advisor::Held kept = last ? advisor::Held{} : turn.holds[roll];
  markMover(step.seat);
  showDice(dice, kept);
  QString doing;
  if (!last) {
    doing = noneKept(kept) ? tr("rolls all five again") : tr("keeps %1").arg(faces(dice, &kept));
  } else {
    doing = turn.points == 0 ? tr("scratches %1").arg(shownCaption(turn.row))
                             : tr("enters %1 for %2").arg(shownCaption(turn.row)).arg(turn.points);
  }
  // One arg() for all, so a name holding "%2" stays as it is.
  status_->setText(
      tr("%1, turn %2, roll %3: %4, %5.")
          .arg(nameOf(step.seat), QString::number(step.turn + 1), QString::number(step.roll + 1), faces(dice), doing));
  // The card changes only with the turn's last roll, so earlier steps do not give the result away.
  if (last) enterTurn(step);
}

void OpponentsWindow::showDice(const rules::Dice& dice, const advisor::Held& kept) {
  for (std::size_t die = 0; die < dice_.size(); ++die) {
    QLabel* shown = dice_[die];
    if (dice[die] < 1) {
      shown->clear();
      shown->setAccessibleName(QString());
      continue;
    }
    // At the screen's pixel ratio, in logical pixels as the frame is.
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 1.5 the die is scaled to 60 pixels, which count as 40 logical ones; with its
    // frame it is 46 logical pixels high, or 69 on the screen.
    QImage image = face_(dice[die]).scaledToHeight(qRound(kDieHeight * ratio), Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    const QSizeF outer = image.deviceIndependentSize() + QSizeF(2 * kKeptFrame, 2 * kKeptFrame);
    QPixmap framed((outer * ratio).toSize());
    framed.setDevicePixelRatio(ratio);
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    // A die that is not kept has the same frame left transparent, so the dice stay in place as the
    // marks change.
    if (kept[die]) painter.fillRect(QRectF(QPointF(), outer), palette().highlight());
    painter.drawImage(QPointF(kKeptFrame, kKeptFrame), image);
    // The painter must let go of the pixmap before the label takes it.
    painter.end();
    shown->setPixmap(framed);
    shown->setAccessibleName(kept[die] ? tr("Die %1: %2, kept").arg(die + 1).arg(dice[die])
                                       : tr("Die %1: %2").arg(die + 1).arg(dice[die]));
  }
}

void OpponentsWindow::enterTurn(const Step& step) {
  const Match::Seat& seat = match_.seats()[static_cast<std::size_t>(step.seat)];
  const advisor::ComputerTurn& turn = seat.turns[static_cast<std::size_t>(step.turn)];
  // The card shown grows turn by turn, though the computer may have played ahead.
  shownTurns_[static_cast<std::size_t>(step.seat)] = step.turn + 1;
  // The card is taken as it stood after this turn, not as it is now. The rows filled by then are
  // likewise gathered from the turns up to this one.
  const rules::Card shown = match_.cardAfter(step.seat, step.turn + 1);
  std::array<bool, kRows> filled{};
  for (int played = 0; played <= step.turn; ++played) filled[seat.turns[static_cast<std::size_t>(played)].row] = true;
  put(cards_, static_cast<int>(turn.row), step.seat, QString::number(turn.points));
  put(cards_, kBonusLine, step.seat, decidedBonus(rules::upperSum(shown), filled));
  put(cards_, kTotalLine, step.seat, QString::number(rules::grandTotal(shown)));
  announcer_.say(sentence(step.seat, turn));
  showStandings();
}

// The player's entries as the game tells them.
void OpponentsWindow::showPlayersCard() {
  // The total stays blank until the first entry, instead of starting at 0.
  const bool begun = playerTurns() > 0;
  for (std::size_t row = 0; row < kRows; ++row) {
    put(cards_, static_cast<int>(row), -1, player_.filled[row] ? QString::number(player_.card[row]) : QString());
  }
  put(cards_, kBonusLine, -1, decidedBonus(player_.upperSum, player_.filled));
  put(cards_, kTotalLine, -1, begun ? QString::number(player_.total) : QString());
}

void OpponentsWindow::markMover(int seat) {
  const QIcon mark = moverMark(*this, true);
  const QIcon blank = moverMark(*this, false);
  for (int column = 0; column < cards_->columnCount(); ++column) {
    QTableWidgetItem* header = cards_->horizontalHeaderItem(column);
    if (header == nullptr) continue;
    // For kNoSeat no column matches, and every mark goes blank.
    const bool moving = column == columnOf(cards_, seat);
    header->setIcon(moving ? mark : blank);
    header->setToolTip(moving ? tr("To move") : QString());
  }
}

// Tells a whole turn as one sentence for the announcer, so a turn is spoken once and not at each
// roll. A turn of three rolls gives six parts: the first roll, two pairs of what was kept and
// rolled, and the entry.
QString OpponentsWindow::sentence(int seat, const advisor::ComputerTurn& turn) const {
  QStringList parts{tr("%1 rolled %2").arg(nameOf(seat), faces(turn.rolls.front()))};
  for (std::size_t hold = 0; hold < turn.holds.size(); ++hold) {
    const advisor::Held& kept = turn.holds[hold];
    parts << (noneKept(kept) ? tr("kept none") : tr("kept %1").arg(faces(turn.rolls[hold], &kept)));
    parts << tr("rolled %1").arg(faces(turn.rolls[hold + 1]));
  }
  parts << (turn.points == 0 ? tr("scratched %1").arg(shownCaption(turn.row))
                             : tr("entered %1 for %2").arg(shownCaption(turn.row)).arg(turn.points));
  return parts.join(tr(", ")) + tr(".");
}

// Only for the computer players' seats, from 0 up: the player's -1 has no name here, so callers
// test for it first.
const QString& OpponentsWindow::nameOf(int seat) const {
  return playing_.opponents[static_cast<std::size_t>(seat)].name;
}

void OpponentsWindow::showStandings() {
  if (match_.empty()) {
    standings_->clear();
    return;
  }
  // The game is over for this window only when both sides have filled their rows and the last turn
  // has been shown.
  const bool over = match_.turnsPlayed() == kRows && playerTurns() == kRows && !showing();
  QStringList lines;
  // The match may have played further than the window has shown, so it is told how many turns of
  // each seat to go by.
  const auto standings = match_.standings(player_.total, shownTurns_);
  for (const Match::Standing& s : standings) {
    const QString name = s.seat < 0 ? tr("You") : nameOf(s.seat);
    lines << tr("%1. %2: %3").arg(QString::number(s.place), name, QString::number(s.total));
  }
  // A sentence of its own, so that the winner's is not read as part of it.
  QString text = (over ? tr("Final standings:") : tr("Standings:")) + QLatin1Char(' ') + lines.join(tr(", ")) + tr(".");
  if (over) {
    QStringList winners;
    for (const Match::Standing& s : standings) {
      // Players who are level can share place 1, so more than one name may be gathered.
      if (s.place == 1) {
        winners << (s.seat < 0 ? tr("you") : nameOf(s.seat));
      }
    }
    const QString winner = winners.size() > 1 ? tr("A tie for first place: %1.").arg(winners.join(tr(" and ")))
                           : standings.front().seat < 0 ? tr("You win!")
                                                        : tr("%1 wins.").arg(winners.front());
    // The winner on a line of its own, not read as part of the last standing.
    text += QLatin1Char('\n') + winner;
    // Only the final standings are spoken; the ones in between just change the label.
    announcer_.say(text);
  }
  standings_->setText(text);
}

void OpponentsWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // The steps left are finished now, so that a roll or an end that waits for them runs although
  // the window is closed.
  skip();
}

void OpponentsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape hurries the turns along and leaves the window open; with no steps left it has no
    // effect.
    skip();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace korvex
