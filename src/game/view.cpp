// What the window tells its onlookers, and the state record it reads out.
#include "game/frmPlay.h"

namespace korvex {

// A call made by a listener while an event is being emitted only queues its event and returns. The
// outer loop emits it after the current emission, so events keep their order.
void frmPlay::tell(const GameEvent& event) {
  untold_.push_back(event);
  if (telling_) return;
  telling_ = true;
  while (!untold_.empty()) {
    // Copied, because a reference to the front would dangle after the pop.
    const GameEvent next = untold_.front();
    untold_.pop_front();
    emit happened(next);
  }
  telling_ = false;
}

StateRecord frmPlay::record() const {
  StateRecord r;
  r.you = you;
  r.cnt = game_.over() ? "True" : "False";
  Variant* const holds[5] = {&r.var1, &r.var2, &r.var3, &r.var4, &r.var5};
  std::int16_t* const faces[5] = {&r.roll1, &r.roll2, &r.roll3, &r.roll4, &r.roll5};
  for (int die = 1; die <= 5; ++die) {
    *holds[die - 1] = game_.held(die) ? "Hold" : "Roll";
    *faces[die - 1] = static_cast<std::int16_t>(game_.face(die));
  }
  r.posit = posit;
  r.numrolls = static_cast<std::int16_t>(game_.rolls());
  r.filenum = filenum;
  r.danumber = danumber;
  r.commit = commit;
  const GameView view = game_.view();
  // Relies on kCategories standing in the same order as the card's rows. An open row reads 0, just
  // like a scratched one.
  for (std::size_t row = 0; row < kCategories.size(); ++row) {
    r.*kCategories[row].variable = Variant::integer(static_cast<std::int16_t>(view.card[row]));
  }
  r.tt = static_cast<std::int16_t>(view.upperSum);
  r.total1 = static_cast<std::int16_t>(view.total);
  return r;
}

}  // namespace korvex
