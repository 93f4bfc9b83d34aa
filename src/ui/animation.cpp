// The roll sound, the roll animation and the Options menu that switches them.
#include <QAction>
#include <QTimer>

#include "game/frmPlay.h"
#include "ui/platform/menugroup.h"
#include "ui/platform/picture.h"
#include "ui/platform/services.h"

namespace korvex {

namespace {
constexpr int kStep = 10;
constexpr int kRightEdge = 478;
constexpr int kRestLeft = -64;
}  // namespace

void frmPlay::optionsMenu(int index) {
  QAction* item = mnuOptionsItem->item(index);
  if (item == nullptr) return;
  item->setChecked(!item->isChecked());
  // The advisor is handed the new state, so this has to follow the toggle above.
  if (index == kAdvisorItem) advisorOption(item->isChecked());
  if (index == kStatisticsItem) statisticsOption();
  if (index == kOpponentsItem) opponentsOption();
}

void frmPlay::soundStep() {
  if (!mnuOptionsItem->item(kSoundItem)->isChecked()) return;
  runtime_.services->sndPlaySoundA(runtime_.programFile(QStringLiteral("dice.wav")).toStdString(),
                                   Services::kSoundAsync);
}

void frmPlay::animationStep() {
  if (!mnuOptionsItem->item(kAnimationItem)->isChecked()) return;
  main->show();
  // A roll during a pass leaves the running timer alone, so the sprite carries on from where it
  // is.
  if (!Timer1->isActive()) Timer1->start();
}

void frmPlay::animationTick() {
  // From -64 in steps of 10 the sprite makes 55 moves and reaches 486; the next tick ends the
  // pass.
  if (main->x() < kRightEdge) {
    main->move(main->x() + kStep, main->y());
    // A count outside 1 to 3 shows frame 4, after which the count goes back to 1.
    const int shown = posit >= 1 && posit <= 3 ? posit : 4;
    main->setPicture(*frameImage(shown));
    posit = static_cast<std::int16_t>(shown == 4 ? 1 : shown + 1);
    return;
  }
  Timer1->stop();
  main->hide();
  main->move(kRestLeft, main->y());
}

}  // namespace korvex
