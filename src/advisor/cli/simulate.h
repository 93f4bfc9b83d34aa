#pragma once

#include <string>

#include "advisor/simulation.h"

namespace korvex::advisor::cli {

// A simulation's figures as kor-vex-advisor --simulate writes them:
// {"level": "good", "games": N, "mean": M, "sd": S, "histogram": [c0, c1, …]},
// c_k counting the totals from 10k to 10k + 9.
std::string simulationJson(const LevelInfo& level, const SimulationSummary& summary);

}  // namespace korvex::advisor::cli
