#pragma once

#include <QIcon>
#include <QImage>

namespace korvex {

// A size x size picture of an eye on a transparent background, drawn aliased
// in a handful of flat colours so it stays sharp at 32 and 16 pixels.
QImage drawEyeImage(int size);

// The window icon: the eye at 32 x 32 and 16 x 16. Needs a QGuiApplication.
QIcon drawEyeIcon();

}  // namespace korvex
