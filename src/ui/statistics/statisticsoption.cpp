// The Statistics item of the Options menu: it opens the window of the
// player's history beside the game.
#include "game/frmPlay.h"
#include "ui/chartwindows/chartwindows.h"
#include "ui/platform/services.h"
#include "ui/statistics/statisticswindow.h"

namespace korvex {

void frmPlay::statisticsOption() {
  if (runtime_.history == nullptr) return;
  QString why;
  const ChartWindows* windows = chartWindows(why);
  if (windows == nullptr) {
    runtime_.services->messageBox(this, why, Services::kOkOnly, tr("Statistics"));
    return;
  }
  if (statistics_ == nullptr) {
    statistics_ = windows->statistics(*runtime_.history, runtime_.cacheDir, runtime_.settingsFile, this);
  }
  windows->openStatistics(statistics_);
}

}  // namespace korvex
