#pragma once

#include <cstdint>

#include "ui/runtime/variant.h"

namespace korvex {

// What the window keeps of its own beside the game it shows: the selectors
// of a category's evaluation, the animation's frame and the score file.
struct WindowState {
  Variant you;             // pattern kind the ordering chain tests: "3kind", "4kind", "Small", "Large"
  Variant commit;          // a category click is being evaluated
  std::int16_t posit = 0;  // frame the next animation tick shows, 1 .. 4
  Variant filenum;         // file number of the score file
  Variant danumber;        // roll offset
};

// The state of a game as one record, in the order of declaration: the game's
// dice, holds, rolls and card with the window's own state. Flags hold "True"
// or "False", hold states "Roll" or "Hold".
struct StateRecord {
  Variant you;                           // pattern kind the ordering chain tests: "3kind", "4kind", "Small", "Large"
  Variant cnt;                           // game over
  Variant var1, var2, var3, var4, var5;  // hold states of dice 1 .. 5
  std::int16_t roll1 = 0;
  std::int16_t posit = 0;  // frame the next animation tick shows, 1 .. 4
  std::int16_t roll2 = 0, roll3 = 0, roll4 = 0, roll5 = 0;
  std::int16_t numrolls = 0;                         // rolls taken in this turn, 0 .. 3
  Variant filenum;                                   // file number of the score file
  Variant danumber;                                  // roll offset
  Variant commit;                                    // a category click is being evaluated
  Variant ones, twos, te, fr, fv, sx;                // upper category values
  Variant tekind, frkind, flhouse, sm, la, kor, ch;  // lower category values
  std::int16_t tt = 0;                               // upper sum
  std::int16_t total1 = 0;                           // grand total with the bonus
};

}  // namespace korvex
