#pragma once

#include <array>
#include <optional>
#include <string>

#include "scoring/rows.h"

namespace korvex::history {

// What the statistics read of one game.
struct GameSummary {
  std::string id{};
  std::string started{};  // UTC, ISO 8601
  bool finished = false;
  int total = 0;
  int bonus = 0;
  std::optional<int> place{};
  std::array<std::optional<int>, kRows> points{};  // what each row took; none while open
};

}  // namespace korvex::history
