#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <variant>

#include "advisor/advisor.h"

// The line format of kor-vex-advisor: positions in, JSON out.
namespace korvex::advisor::cli {

// The longest line read; a longer one is skipped unread.
inline constexpr std::size_t kLongestLine = 4096;

enum class LineRead { kLine, kTooLong, kEnd };

// The next line of `in` without its newline, or kTooLong after skipping a
// line of more than kLongestLine bytes, which is never held whole.
LineRead readLine(std::istream& in, std::string& line);

// A number as the answers give it, with six decimals: the text of printf's
// "%.6f", without printf's cost.
std::string decimal(double value);
void appendDecimal(std::string& out, double value);

// `field` as a message quotes it: at most a few dozen characters, control
// characters escaped.
std::string quoted(std::string_view field);

// `OPEN UPPER ROLLS D1 D2 D3 D4 D5`, OPEN being 13 of 0 or 1 in score-card
// order with 1 for an open row. With ROLLS 0 the dice may be left out. The
// position, or what is wrong with the line.
std::variant<Position, std::string> parsePosition(std::string_view line, const Advisor& advisor);

// An option as the answers write it, without braces: "hold": [P, ...] with
// the positions 1-5 of the dice kept, or "enter": "Row", "points": P.
std::string optionFields(const Option& option);
void appendOptionFields(std::string& json, const Option& option);

// {"expected": E, "options": [...]}, best option first.
std::string adviceJson(const Advisor& advisor, const Position& position);

}  // namespace korvex::advisor::cli
