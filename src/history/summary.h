#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/gamerecord.h"
#include "scoring/rows.h"

namespace korvex::history {

// What the analysis against best play found in a game.
struct AnalysisFigures {
  double lost = 0.0;  // expected points given away in choices
  double luck = 0.0;
  int choices = 0;
  std::array<int, 3> graded{};  // inaccuracies, mistakes, blunders
};

// What the statistics read of one game.
struct GameSummary {
  std::string id{};
  std::string started{};  // UTC, ISO 8601
  bool finished = false;
  int total = 0;
  int bonus = 0;
  std::optional<int> place{};
  std::array<std::optional<int>, kRows> points{};  // what each row took; none while open
  std::optional<AnalysisFigures> analysis{};       // once a finished game is analysed
  std::vector<OpponentResult> opponents{};
};

}  // namespace korvex::history
