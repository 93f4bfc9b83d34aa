// The totals as the game gives them: the upper bonus, once earned, and the
// grand total.
#include "game/frmPlay.h"
#include "ui/platform/label.h"

namespace korvex {

// A game that ends without the bonus shows it as 0 only at its end, once its
// last entry has been told.
void frmPlay::total() {
  const std::optional<int> bonus = game_.shownBonus();
  if (bonus && *bonus > 0) lblBonusv->setText(QString::number(*bonus));
  if (const std::optional<int> sum = game_.shownTotal()) lblTotalv->setText(QString::number(*sum));
}

}  // namespace korvex
