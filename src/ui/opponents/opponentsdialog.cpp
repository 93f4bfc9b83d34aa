/*
 * Lets the player edit an OpponentChoice in a form and hands the edited one back. The constructor
 * lays the chosen and resting seats out in one run of rows, so position alone says which seat is
 * which, and the count enables the first of them. choice() goes the other way: it reads the rows,
 * splits them at the count and trims seats left at their defaults from the end. Nothing is saved
 * here; the caller takes choice() once the dialog is accepted.
 */
#include "ui/opponents/opponentsdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "ui/language.h"

namespace korvex {

OpponentsDialog::OpponentsDialog(const OpponentChoice& choice, QWidget* parent)
    : QDialog(parent), count_(new QSpinBox(this)), speed_(new QComboBox(this)) {
  setObjectName(QStringLiteral("opponentsDialog"));
  setWindowTitle(tr("Opponents"));
  auto* form = new QFormLayout(this);
  auto* note = new QLabel(tr("The computer players take their turns after each of yours, each with its own dice. "
                             "A new choice takes effect at the next New Game, or at once before the first roll."),
                          this);
  note->setWordWrap(true);
  form->addRow(note);

  count_->setObjectName(QStringLiteral("opponentCount"));
  count_->setRange(0, OpponentChoice::kMostOpponents);
  count_->setValue(static_cast<int>(choice.opponents.size()));
  form->addRow(tr("&Computer players:"), count_);

  // Every seat shows what the player last left in it, chosen or resting.
  std::vector<Opponent> seats = choice.opponents;
  seats.insert(seats.end(), choice.resting.begin(), choice.resting.end());
  for (int seat = 0; seat < OpponentChoice::kMostOpponents; ++seat) {
    const auto at = static_cast<std::size_t>(seat);
    // A seat nothing was kept for gets its default name and the casual level, the same pair
    // choice() trims.
    const Opponent kept = at < seats.size() ? seats[at] : Opponent{defaultOpponentName(seat)};
    names_[at] = new QLineEdit(kept.name, this);
    names_[at]->setObjectName(QStringLiteral("opponentName%1").arg(seat + 1));
    names_[at]->setMaxLength(kLongestPlayerName);
    // A name shows the name it becomes: an emptied one its default.
    connect(names_[at], &QLineEdit::editingFinished, this, [this, at, seat] {
      const QString name = opponentNameFor(seat, names_[at]->text());
      if (name != names_[at]->text()) names_[at]->setText(name);
    });
    levels_[at] = new QComboBox(this);
    levels_[at]->setObjectName(QStringLiteral("opponentLevel%1").arg(seat + 1));
    for (const auto& level : advisor::kLevels) {
      levels_[at]->addItem(shownLevel(level.level), static_cast<int>(level.level));
    }
    // The row is the level's number, so kLevels has to list the levels in the order of their
    // values from 0; choice() reads the item's data instead.
    levels_[at]->setCurrentIndex(static_cast<int>(kept.level));
    form->addRow(tr("Name of player %1:").arg(seat + 1), names_[at]);
    form->addRow(tr("Level of player %1:").arg(seat + 1), levels_[at]);
  }

  speed_->setObjectName(QStringLiteral("showSpeed"));
  // In the order of ShowSpeed, as the index is cast to it and back.
  speed_->addItems({tr("Instant"), tr("Normal"), tr("Slow")});
  speed_->setCurrentIndex(static_cast<int>(choice.speed));
  form->addRow(tr("&Show their turns:"), speed_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);

  // Tab goes from top to bottom, as the rows stand.
  QWidget* before = count_;
  for (std::size_t at = 0; at < names_.size(); ++at) {
    for (QWidget* next : {static_cast<QWidget*>(names_[at]), static_cast<QWidget*>(levels_[at])}) {
      setTabOrder(before, next);
      before = next;
    }
  }
  setTabOrder(before, speed_);

  // Connected after the rows exist, since showSeats() touches them; the count was set earlier, so
  // the first call is made by hand.
  connect(count_, &QSpinBox::valueChanged, this, &OpponentsDialog::showSeats);
  showSeats(count_->value());
}

// Only the seats in play can be edited; the others keep what they hold.
void OpponentsDialog::showSeats(int count) {
  for (int seat = 0; seat < OpponentChoice::kMostOpponents; ++seat) {
    names_.at(static_cast<std::size_t>(seat))->setEnabled(seat < count);
    levels_.at(static_cast<std::size_t>(seat))->setEnabled(seat < count);
  }
}

OpponentChoice OpponentsDialog::choice() const {
  OpponentChoice choice{.opponents = {}, .speed = static_cast<ShowSpeed>(speed_->currentIndex()), .resting = {}};
  for (int seat = 0; seat < OpponentChoice::kMostOpponents; ++seat) {
    const auto at = static_cast<std::size_t>(seat);
    // The name is fitted again here, so the result does not depend on editingFinished having run
    // for the field.
    const Opponent shown{opponentNameFor(seat, names_[at]->text()),
                         static_cast<advisor::Level>(levels_[at]->currentData().toInt())};
    (seat < count_->value() ? choice.opponents : choice.resting).push_back(shown);
  }
  // Seats at the end as they are first offered need not be kept.
  for (auto seat = static_cast<int>(choice.opponents.size() + choice.resting.size()) - 1;
       !choice.resting.empty() && choice.resting.back() == Opponent{defaultOpponentName(seat)}; --seat) {
    // With a count of 1 and three seats, seat starts at 1 + 2 - 1 = 2, the last one's index, and
    // falls with each one removed. A default seat before a changed one stays, since removing it
    // would move the later one to another seat.
    choice.resting.pop_back();
  }
  return choice;
}

}  // namespace korvex
