// The turn cycle: rolling, holding and the end of a turn.
#include <QPushButton>
#include <utility>

#include "game/frmPlay.h"
#include "ui/platform/label.h"

namespace korvex {

void frmPlay::setCaptionsBlack() { captionColours_.fill(Qt::black); }

void frmPlay::paintCaptions() {
  for (std::size_t row = 0; row < kCategories.size(); ++row) {
    (this->*kCategories[row].label)->setTextColor(captionColours_[row]);
  }
}

// The colours go black first but reach the labels only in paintCaptions, after setdice. The events
// of setdice wait in rolled_ until everything is painted, and are told last.
void frmPlay::rollCommand() {
  if (rollWaits()) return;
  setCaptionsBlack();
  soundStep();
  animationStep();
  setdice();
  paintCaptions();
  // Taken out before they are told: an onlooker may run the next command.
  for (const GameEvent& event : std::exchange(rolled_, {})) tell(event);
}

void frmPlay::setdice() {
  std::array<std::int16_t, 5> faces = dice();
  // roll gets references into this local copy, so dice the game will not roll keep their present
  // face and apply still receives all five.
  roll(faces[0], faces[1], faces[2], faces[3], faces[4]);
  rolled_ = game_.apply(Command::roll({faces[0], faces[1], faces[2], faces[3], faces[4]}));
  // No events means the game did not take the roll, so the counter and the buttons stay as they
  // are.
  if (rolled_.empty()) return;
  rolldice();
  lblcounterv->setText(QString::number(game_.rolls()));
  if (game_.rolls() == Game::kMaxRolls) {
    cmdRoll->setEnabled(false);
    for (int die = 1; die <= 5; ++die) {
      holdButton(die)->setEnabled(false);
      holdButton(die)->setText(tr("<Hold>"));
    }
  }
  hintPass();
  // The hold buttons open once the turn's first roll has been taken; normal locks them again for
  // the next turn.
  if (game_.rolls() == 1) Unfreeze();
}

// Draws a new face for each die the game will roll.
void frmPlay::roll(std::int16_t& r1, std::int16_t& r2, std::int16_t& r3, std::int16_t& r4, std::int16_t& r5) {
  std::int16_t* const faces[5] = {&r1, &r2, &r3, &r4, &r5};
  for (int die = 1; die <= 5; ++die) {
    if (game_.rollsDie(die)) *faces[die - 1] = static_cast<std::int16_t>(runtime_.random.nextWhole(6));
  }
}

void frmPlay::Unfreeze() {
  for (int die = 1; die <= 5; ++die) {
    holdButton(die)->setEnabled(true);
    holdButton(die)->setText(tr("<Roll>"));
  }
}

void frmPlay::holdToggle(int die) {
  // The caption is read back from the game after apply, not flipped, so it matches the game's
  // state even when the toggle changed nothing.
  const std::vector<GameEvent> events = game_.apply(Command::toggleHold(die));
  holdButton(die)->setText(game_.signShowsHold(die) ? tr("<Hold>") : tr("<Roll>"));
  for (const GameEvent& event : events) tell(event);
}

void frmPlay::normal() {
  setCaptionsBlack();
  paintCaptions();
  lblcounterv->setText(QStringLiteral("0"));
  commit = "False";
  cmdRoll->setEnabled(true);
  for (int die = 1; die <= 5; ++die) {
    holdButton(die)->setEnabled(false);
    holdButton(die)->setText(tr("<Hold>"));
  }
}

}  // namespace korvex
