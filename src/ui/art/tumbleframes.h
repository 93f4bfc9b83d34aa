#pragma once

#include <QImage>

namespace korvex {

// Frame 1..4 of a die tumbling, seen from above-left, above-right,
// below-right and below-left in turn; 78 x 73, Format_Indexed8, white at
// index 0 and black at index 1. Out of range: blank white.
// Needs no QGuiApplication.
QImage drawTumbleFrame(int frame);

}  // namespace korvex
