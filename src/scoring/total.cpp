// The totals: upper sum, upper bonus and grand total.
#include "game/frmPlay.h"
#include "ui/platform/label.h"

namespace korvex {

namespace {
constexpr int kBonusAbove = 52;
constexpr int kBonus = 35;
}  // namespace

void frmPlay::total() {
  tt = static_cast<std::int16_t>(ones.number() + twos.number() + te.number() + fr.number() + fv.number() + sx.number());
  int sum = 0;
  for (const Category& c : kCategories) sum += static_cast<int>((this->*c.variable).number());
  int bonus = 0;
  if (tt > kBonusAbove) {
    bonus = kBonus;
    lblBonusv->setText(QString::number(kBonus));
  } else if (cnt == "True") {
    lblBonusv->setText(QStringLiteral("0"));
  }
  total1 = static_cast<std::int16_t>(sum + bonus);
  lblTotalv->setText(QString::number(total1));
}

}  // namespace korvex
