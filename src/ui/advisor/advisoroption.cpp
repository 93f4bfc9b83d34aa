// The Advisor item of the Options menu: its check mark opens and closes the
// advisor's window, which follows the game's events while it is shown.
#include <QAction>

#include "game/frmPlay.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/platform/menugroup.h"

namespace korvex {

void frmPlay::advisorOption(bool on) {
  mnuOptionsItem->item(kAdvisorItem)->setChecked(on);
  if (!on) {
    if (advisor_ != nullptr) advisor_->hide();
    return;
  }
  if (advisor_ == nullptr) {
    advisor_ = new AdvisorWindow(runtime_.cacheDir, runtime_.settingsFile, this, *announcer_);
    advisor_->setHistory(runtime_.history);
    connect(advisor_, &AdvisorWindow::closed, this, [this] { mnuOptionsItem->item(kAdvisorItem)->setChecked(false); });
    connect(this, &frmPlay::happened, advisor_, [this](const GameEvent& event) {
      if (event.kind == GameEvent::Kind::kNewGame) advisor_->newGame();
      if (advisor_->isVisible()) advisor_->follow(event.view);
    });
  }
  advisor_->open();
  advisor_->follow(game_.view());
}

}  // namespace korvex
