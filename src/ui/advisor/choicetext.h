#pragma once

#include <QString>

#include "advisor/advisor.h"

namespace korvex {

// A choice as the player knows it, in the same words wherever it is shown
// (the advisor, the analysis of a game, the practice): the dice kept by
// value and the rest rolled, or the row filled and its points; an entry of 0
// is a scratch, however it was made.
QString choiceText(const advisor::Option& option, const rules::Dice& dice);

}  // namespace korvex
