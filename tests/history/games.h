#pragma once

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "game/gamerecord.h"

namespace korvex::history {

// Failures show a record as its JSON line.
void PrintTo(const GameRecord& game, std::ostream* out);

}  // namespace korvex::history

namespace korvex::history::test {

// A game played at random by the rules: `turns` turns of one to three rolls
// with random holds, each entered into a random open row, at what the dice
// score there (0 when they do not qualify). A game of 13 turns is finished.
GameRecord randomGame(std::mt19937& random, int turns, const std::string& id, const std::string& started);

}  // namespace korvex::history::test
