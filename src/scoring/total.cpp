// The totals as the game gives them: the upper bonus, once earned or at the
// end, and the grand total.
#include "game/frmPlay.h"
#include "ui/platform/label.h"

namespace korvex {

void frmPlay::total() {
  if (const std::optional<int> bonus = game_.shownBonus()) lblBonusv->setText(QString::number(*bonus));
  if (const std::optional<int> sum = game_.shownTotal()) lblTotalv->setText(QString::number(*sum));
}

}  // namespace korvex
