#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "advisor/advisor.h"

// The line format of kor-vex-advisor: positions in, JSON out.
namespace korvex::advisor::cli {

// `OPEN UPPER ROLLS D1 D2 D3 D4 D5`, OPEN being 13 of 0 or 1 in score-card
// order with 1 for an open row. With ROLLS 0 the dice may be left out. The
// position, or what is wrong with the line.
std::variant<Position, std::string> parsePosition(std::string_view line, const Advisor& advisor);

// {"expected": E, "options": [...]}, best option first.
std::string adviceJson(const Advisor& advisor, const Position& position);

}  // namespace korvex::advisor::cli
