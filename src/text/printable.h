#pragma once

#include <string>
#include <string_view>

namespace korvex {

// `text` as a message shows it on a terminal: every control character, C0,
// DEL and C1 alike, as an escape (\n, \r, \t, \x1b, \x7f, \u009b), a byte
// that is not UTF-8 as \xNN, and a backslash doubled, so that no text a
// message quotes can move the cursor, retitle the window or pass for an
// escape. Every other character stays as it is.
std::string printable(std::string_view text);

}  // namespace korvex
