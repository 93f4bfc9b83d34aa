#pragma once

#include <functional>

namespace korvex {

// Calls `then` once the program's first paint is done, for work the player
// need not wait for before seeing the window.
void afterFirstPaint(std::function<void()> then);

// Ends the event loop at the program's first paint: that paint is finished,
// and nothing the paint leaves for later runs.
void quitAtFirstPaint();

}  // namespace korvex
