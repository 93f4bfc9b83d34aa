#pragma once

#include "ui/runtime/variant.h"

namespace korvex {

// How many draws the start of a window burns for the stored roll offset d:
// d + 1 for a whole number d from 1 to 200. Anything else counts as 0 and
// burns one draw, so a damaged or hostile file cannot slow the start.
int burnInDraws(const Variant& offset);

}  // namespace korvex
