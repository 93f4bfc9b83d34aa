#pragma once

#include <functional>

#include "scoring/rules.h"

// Best play of one turn by plain recursion over ordered dice: every hold of the
// five positions, every face of every rerolled die. Shares nothing with the
// advisor but the rules, so the tests can hold the two against each other.
namespace korvex::advisor::test {

// The turn's expected result when the finished dice score `result`.
double bestTurn(const std::function<double(const rules::Dice&)>& result);

}  // namespace korvex::advisor::test
