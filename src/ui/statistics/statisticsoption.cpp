// The Statistics item of the Options menu: it opens the window of the
// player's history beside the game.
#include "game/frmPlay.h"
#include "ui/statistics/statisticswindow.h"

namespace korvex {

void frmPlay::statisticsOption() {
  if (runtime_.history == nullptr) return;
  if (statistics_ == nullptr) {
    statistics_ = new StatisticsWindow(*runtime_.history, runtime_.cacheDir, runtime_.settingsFile, this);
  }
  statistics_->open();
}

}  // namespace korvex
