#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace korvex {

// Paints the eye into the square from (0, 0) to (size, size) of any painter:
// a picture, or a scalable drawing.
void paintEye(QPainter& painter, int size);

// A size x size picture of an eye on a transparent background, drawn aliased
// in a handful of flat colours so it stays sharp at 32 and 16 pixels.
QImage drawEyeImage(int size);

// The window icon: the eye at 32 x 32 and 16 x 16. Needs a QGuiApplication.
QIcon drawEyeIcon();

}  // namespace korvex
