#pragma once

#include <QImage>

namespace korvex {

// A 78 x 73 picture of a die showing `face` pips (1..6); blank white otherwise.
// With a scale above 1, the same drawing at that many pixels per pixel, for
// screens of that device pixel ratio. Needs no QGuiApplication.
QImage drawDieFace(int face, int scale = 1);

}  // namespace korvex
