// The die faces: read from "dice1.bmp" .. "dice6.bmp" beside the program
// every time one is shown, so a player may replace them with their own. On a
// screen with more than one pixel per logical pixel, "dice1@2x.bmp" ..
// "dice6@2x.bmp" give the same faces at twice the resolution.
#include "game/frmPlay.h"
#include "ui/art/dieface.h"
#include "ui/art/diesize.h"
#include "ui/platform/picture.h"

namespace korvex {

// A sharp face file that is missing or not twice the size falls back to the
// plain one. A face file that is missing or unreadable is drawn by the
// program itself, as the shipped file shows it, so the game stays playable.
QImage frmPlay::face(int value) const {
  const auto read = [this](const QString& name, int scale) {
    return runtime_.pictures.read(runtime_.programFile(name), scale);
  };
  const int scale = devicePixelRatio() > 1 ? 2 : 1;
  if (scale > 1) {
    QImage sharp = read(QStringLiteral("dice%1@2x.bmp").arg(value), scale);
    if (sharp.size() == QSize(kDieWidth, kDieHeight) * scale) return sharp;
  }
  QImage image = read(QStringLiteral("dice%1.bmp").arg(value), 1);
  if (!image.isNull()) return image;
  QImage drawn = drawDieFace(value, scale);
  drawn.setDevicePixelRatio(scale);
  return drawn;
}

void frmPlay::startFaces() {
  for (int die = 1; die <= 5; ++die) dieImage(die)->setPicture(face(die));
}

void frmPlay::rolldice() {
  for (int die = 1; die <= 5; ++die) {
    if (!game_.held(die)) dieImage(die)->setPicture(face(game_.face(die)));
  }
  facesShown_ = true;
}

}  // namespace korvex
