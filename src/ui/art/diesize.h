#pragma once

namespace korvex {

// The size in logical pixels of a die's picture and of every animation frame.
constexpr int kDieWidth = 78;
constexpr int kDieHeight = 73;

}  // namespace korvex
