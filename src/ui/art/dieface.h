#pragma once

#include <QImage>

namespace korvex {

// What lies outside a die's rounded corners: the game's white, or nothing,
// for a die drawn on a button in the desktop's colours.
enum class DieCorners { kWhite, kClear };

// A 78 x 73 picture of a die showing `face` pips (1..6); otherwise blank
// white, or with clear corners a die without pips.
// With a scale above 1, the same drawing at that many pixels per pixel, for
// screens of that device pixel ratio. Needs no QGuiApplication.
QImage drawDieFace(int face, int scale = 1, DieCorners corners = DieCorners::kWhite);

}  // namespace korvex
