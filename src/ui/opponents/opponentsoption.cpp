// The Opponents item of the Options menu, and what the game asks of its
// computer players: they start with the program when the player chose some,
// and the game's Roll and the end of its last turn wait while their turns are
// shown.
#include <cstdio>

#include "game/frmPlay.h"
#include "history/recorder.h"
#include "ui/opponents/opponentsdialog.h"
#include "ui/opponents/opponentswindow.h"
#include "ui/platform/announcer.h"
#include "ui/platform/runtime.h"
#include "ui/platform/services.h"

namespace korvex {

void frmPlay::startOpponents() {
  QString why;
  const OpponentChoice kept = readOpponentChoice(runtime_.settingsFile, &why);
  if (!why.isEmpty()) std::fprintf(stderr, "kor-vex: %s\n", qPrintable(why));
  if (!kept.opponents.empty()) playAgainst(kept);
}

void frmPlay::opponentsOption() {
  OpponentsDialog dialog(opponents_ != nullptr ? opponents_->chosen() : readOpponentChoice(runtime_.settingsFile),
                         this);
  if (dialog.exec() != QDialog::Accepted) return;
  const OpponentChoice choice = dialog.choice();
  if (!writeOpponentChoice(runtime_.settingsFile, choice)) {
    runtime_.services->messageBox(this,
                                  tr("The choice of computer players cannot be saved in %1. It holds until the "
                                     "program ends.")
                                      .arg(runtime_.settingsFile),
                                  Services::kOkOnly, tr("Computer players"));
  }
  if (opponents_ == nullptr && choice.opponents.empty()) return;
  if (!playAgainst(choice)) {
    announcer_->say(tr("The new choice of computer players takes effect at the next New Game."));
  }
  opponents_->open();
}

bool frmPlay::playAgainst(const OpponentChoice& choice) {
  if (opponents_ == nullptr) {
    opponents_ = new OpponentsWindow(runtime_.cacheDir, runtime_.settingsFile, this, *announcer_,
                                     [this](int value) { return face(value); });
    connect(this, &frmPlay::happened, opponents_, &OpponentsWindow::follow);
    if (runtime_.history != nullptr) {
      connect(opponents_, &OpponentsWindow::played, this,
              [this] { runtime_.history->noteOpponents(opponents_->results()); });
    }
  }
  return opponents_->choose(choice, game_.view());
}

// A roll asked for while the computer turns are shown follows them.
bool frmPlay::rollWaits() {
  return opponents_ != nullptr && opponents_->holdRoll([this] { rollCommand(); });
}

// The name for the list is asked once the computer players' last turns are
// shown, not over them; a game left before then asks it first.
bool frmPlay::endWaits() {
  return opponents_ != nullptr && opponents_->holdEnd([this] { keepTotal(); });
}

void frmPlay::endBeforeLeaving() {
  if (opponents_ != nullptr) opponents_->leaving();
}

}  // namespace korvex
