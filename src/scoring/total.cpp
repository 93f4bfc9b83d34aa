// The totals: upper sum, upper bonus and grand total.
#include "game/frmPlay.h"
#include "scoring/rules.h"
#include "ui/platform/label.h"

namespace korvex {

void frmPlay::total() {
  rules::Card card{};
  for (std::size_t row = 0; row < kCategories.size(); ++row) {
    card[row] = static_cast<int>((this->*kCategories[row].variable).number());
  }
  tt = static_cast<std::int16_t>(rules::upperSum(card));
  const int bonus = rules::bonus(tt);
  if (bonus > 0) {
    lblBonusv->setText(QString::number(bonus));
  } else if (cnt == "True") {
    lblBonusv->setText(QStringLiteral("0"));
  }
  total1 = static_cast<std::int16_t>(rules::grandTotal(card));
  lblTotalv->setText(QString::number(total1));
}

}  // namespace korvex
