#pragma once

#include <functional>

namespace korvex {

// Calls `then` once the program's first paint is done, for work the player
// need not wait for before seeing the window.
void afterFirstPaint(std::function<void()> then);

}  // namespace korvex
