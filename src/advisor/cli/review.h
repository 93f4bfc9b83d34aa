#pragma once

#include <string>

#include "advisor/analysis.h"

namespace korvex::advisor::cli {

// One game's analysis as kor-vex-advisor --review writes it:
// {"id": …, "expected": E, "total": T, "lost": L, "luck": K,
//  "choices": [{"turn": 1, "roll": 1, "chosen": {…}, "best": {…}, "cost": c, "grade": "…" or null}, …],
//  "rolls": [{"turn": 1, "roll": 1, "luck": x}, …]}
std::string reviewJson(const std::string& id, const GameAnalysis& analysis);

}  // namespace korvex::advisor::cli
