#pragma once

#include <optional>
#include <string>

#include "game/gamerecord.h"

namespace korvex {

// Why a record cannot be a game played under its own rules, or nothing when
// it can: at most thirteen turns, each of at most three rolls of five dice
// from 1 to 6 with a hold before each later roll, every held die showing the
// same face in the next roll, each row filled once and only at a turn's end,
// every entry's points what its last roll scores in that row (a scratch
// takes 0), and nothing but a scratch before the first roll. The import and
// the analysis both hold a record to this before they use it.
std::optional<std::string> whyNotPlayable(const GameRecord& record);

}  // namespace korvex
