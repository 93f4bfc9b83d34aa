#pragma once

namespace korvex {

// The size in logical pixels of a die's picture and of every animation frame.
constexpr int kDieWidth = 78;
constexpr int kDieHeight = 73;
// The radius of a die's rounded corners, in the same pixels.
constexpr int kDieCornerRadius = 11;

}  // namespace korvex
