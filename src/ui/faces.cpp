// The die faces: read from "dice1.bmp" .. "dice6.bmp" beside the program
// every time one is shown, so a player may replace them with their own.
#include "game/frmPlay.h"
#include "ui/art/dieface.h"
#include "ui/platform/picture.h"

namespace korvex {

// A face file that is missing or unreadable is drawn by the program itself,
// as the shipped file shows it, so the game stays playable.
QImage frmPlay::face(int value) const {
  const QImage image = runtime_.pictures.read(runtime_.programFile(QStringLiteral("dice%1.bmp").arg(value)));
  return image.isNull() ? drawDieFace(value) : image;
}

void frmPlay::startFaces() {
  for (int die = 1; die <= 5; ++die) dieImage(die)->setPicture(face(die));
}

void frmPlay::rolldice() {
  for (int die = 1; die <= 5; ++die) {
    if (holdState(die) == "Roll") dieImage(die)->setPicture(face(dieValue(die)));
  }
}

}  // namespace korvex
