#pragma once

#include <array>

#include "scoring/rows.h"

namespace korvex {

using Held = std::array<bool, 5>;  // by die position

// What the window shows of a game, as a copy for onlookers such as the
// advisor: they read it and can change nothing of the game through it.
struct GameView {
  std::array<bool, kRows> filled{};
  std::array<int, kRows> card{};  // the entered values, 0 while open
  int upperSum = 0;
  int total = 0;  // the grand total, any bonus included
  int rolls = 0;  // rolls taken this turn
  std::array<int, 5> dice{};
  Held held{};
  bool over = false;
};

}  // namespace korvex
