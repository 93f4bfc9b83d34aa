#pragma once

#include <QImage>

namespace korvex {

// A 78 x 73 picture of a die showing `face` pips (1..6); blank white otherwise.
// Needs no QGuiApplication.
QImage drawDieFace(int face);

}  // namespace korvex
