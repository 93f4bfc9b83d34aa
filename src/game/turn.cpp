// The turn cycle: rolling, holding and the end of a turn.
#include <QPushButton>

#include "game/frmPlay.h"
#include "ui/platform/label.h"

namespace korvex {

void frmPlay::setCaptionsBlack() { captionColours_.fill(Qt::black); }

void frmPlay::paintCaptions() {
  for (std::size_t row = 0; row < kCategories.size(); ++row) {
    (this->*kCategories[row].label)->setTextColor(captionColours_[row]);
  }
}

void frmPlay::rollCommand() {
  if (rollWaits()) return;
  setCaptionsBlack();
  if (numrolls == 0) var1 = var2 = var3 = var4 = var5 = "Roll";
  soundStep();
  animationStep();
  setdice();
  paintCaptions();
  tell({.kind = GameEvent::Kind::kRoll});
}

void frmPlay::setdice() {
  roll(roll1, roll2, roll3, roll4, roll5);
  rolldice();
  ++numrolls;
  lblcounterv->setText(QString::number(numrolls));
  if (numrolls == 3) {
    cmdRoll->setEnabled(false);
    for (int die = 1; die <= 5; ++die) {
      holdButton(die)->setEnabled(false);
      holdButton(die)->setText(tr("<Hold>"));
    }
  }
  hintPass();
  if (numrolls == 1) Unfreeze();
}

void frmPlay::roll(std::int16_t& r1, std::int16_t& r2, std::int16_t& r3, std::int16_t& r4, std::int16_t& r5) {
  std::int16_t* const dice[5] = {&r1, &r2, &r3, &r4, &r5};
  for (int die = 1; die <= 5; ++die) {
    if (holdState(die) == "Roll") *dice[die - 1] = static_cast<std::int16_t>(runtime_.random.nextWhole(6));
  }
}

void frmPlay::Unfreeze() {
  for (int die = 1; die <= 5; ++die) {
    holdButton(die)->setEnabled(true);
    holdButton(die)->setText(tr("<Roll>"));
  }
}

void frmPlay::holdToggle(int die) {
  QPushButton* button = holdButton(die);
  if (button->text() == tr("<Roll>")) {
    button->setText(tr("<Hold>"));
    holdState(die) = "Hold";
  } else {
    button->setText(tr("<Roll>"));
    holdState(die) = "Roll";
  }
  tell({.kind = GameEvent::Kind::kHold, .die = die});
}

void frmPlay::normal() {
  setCaptionsBlack();
  paintCaptions();
  numrolls = 0;
  lblcounterv->setText(QStringLiteral("0"));
  commit = "False";
  cmdRoll->setEnabled(true);
  for (int die = 1; die <= 5; ++die) {
    holdButton(die)->setEnabled(false);
    holdButton(die)->setText(tr("<Hold>"));
  }
}

}  // namespace korvex
