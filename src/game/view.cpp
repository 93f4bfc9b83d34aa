// The copy of the game that onlookers read, and the events that bring it to them.
#include <algorithm>

#include "game/frmPlay.h"
#include "scoring/rules.h"
#include "ui/platform/label.h"

namespace korvex {

GameView frmPlay::view() const {
  GameView v;
  rules::Card card{};
  for (std::size_t row = 0; row < kCategories.size(); ++row) {
    const Category& c = kCategories[row];
    v.filled[row] = !(this->*c.value)->text().isEmpty();
    card[row] = static_cast<int>((this->*c.variable).number());
  }
  v.card = card;
  v.upperSum = rules::upperSum(card);
  v.total = rules::grandTotal(card);
  v.rolls = numrolls;
  v.dice = {roll1, roll2, roll3, roll4, roll5};
  const Variant* const states[5] = {&var1, &var2, &var3, &var4, &var5};
  for (std::size_t die = 0; die < 5; ++die) v.held[die] = *states[die] == "Hold";
  v.over = cnt == "True";
  return v;
}

void frmPlay::tell(GameEvent event) {
  event.view = view();
  const auto filled = static_cast<int>(std::count(event.view.filled.begin(), event.view.filled.end(), true));
  // An entry ends the turn it fills; anything else happens in the turn under way.
  const bool ended = event.kind == GameEvent::Kind::kEntry || event.kind == GameEvent::Kind::kGameOver;
  event.turn = ended ? filled : std::min(filled + 1, static_cast<int>(kRows));
  emit happened(event);
}

}  // namespace korvex
