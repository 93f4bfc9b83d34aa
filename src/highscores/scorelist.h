#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui/runtime/records.h"
#include "ui/runtime/variant.h"

namespace korvex {

// The ten places of the high-score list as the score file holds them: the
// scores of places 1 .. 10, then their names.
using ScoreList = std::array<Variant, 20>;

constexpr std::size_t kPlaces = 10;

// The first place, counted from 0, whose score `total` beats; an empty
// score counts as 0, and a tie does not beat.
std::optional<std::size_t> placeFor(const ScoreList& list, int total);

// Moves the places from `place` down by one, dropping the last, and puts the
// score and name into `place`.
void insertAt(ScoreList& list, std::size_t place, int total, const std::string& name);

// The list in records 1 .. 20 of the score file.
ScoreList listIn(const Records& records);

// The list's part of a game end: enters `total` under `name` at the first
// place it beats, when the player was asked for a name (`name` is set) and
// the list still has a place for it, and puts the list back into the
// records. Every value it does not move goes back byte for byte. Returns the
// list as written.
ScoreList enterScore(Records& records, int total, const std::optional<std::string>& name);

}  // namespace korvex
