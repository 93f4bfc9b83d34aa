#pragma once

#include <QString>

namespace korvex {

// A computer player's name, wherever one comes in (the settings file, the
// dialog, an import): 1 to 24 characters, no control character, no space at
// either end or twice in a row. One rule, so that every game the program
// writes, its import reads back.
inline constexpr int kLongestPlayerName = 24;

// The name made to follow the rule: spaces, tabs and line ends folded into
// single spaces, other control characters dropped, cut to the longest name at a character's end. Empty when nothing
// is left of it.
QString fittedPlayerName(const QString& typed);

bool isPlayerName(const QString& name);

}  // namespace korvex
