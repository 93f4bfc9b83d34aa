#pragma once

// What a player sees of a game after each step of a scripted game, as one
// line of text: the window's tests write it from the controls, the game
// value's tests from the value, and both compare it with the same file.
#include <array>
#include <sstream>
#include <string>

namespace korvex::test {

struct Shown {
  std::array<int, 5> dice{};
  std::array<bool, 5> held{};
  std::array<bool, 5> signHold{};  // the hold buttons show "<Hold>"
  bool holdsEnabled = false;
  bool rollEnabled = false;
  std::string counter;  // as shown, "-" while empty
  std::array<bool, 13> hints{};
  std::array<std::string, 13> card{};  // as shown, "-" while open
  std::string bonus;
  std::string total;
};

inline std::string line(const Shown& s) {
  std::ostringstream out;
  out << "dice ";
  for (const int d : s.dice) out << d;
  out << " held ";
  for (const bool h : s.held) out << (h ? 'H' : '.');
  out << " signs ";
  for (const bool h : s.signHold) out << (h ? 'H' : 'R');
  out << (s.holdsEnabled ? " on" : " off") << " roll " << (s.rollEnabled ? "on" : "off") << " counter " << s.counter
      << " hints ";
  for (const bool h : s.hints) out << (h ? '*' : '.');
  out << " card";
  for (const std::string& entry : s.card) out << ' ' << entry;
  out << " bonus " << s.bonus << " total " << s.total;
  return out.str();
}

inline std::string shownOrDash(const std::string& text) { return text.empty() ? "-" : text; }

// A step of the file: the command, then " | ", then the line shown after it.
// Commands: "new", "roll", "hold <die 1 .. 5>", "enter <row 0 .. 12>",
// "scratch <row 0 .. 12>".
constexpr char kStepSeparator[] = " | ";

}  // namespace korvex::test
