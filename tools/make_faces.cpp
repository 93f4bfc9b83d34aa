// Writes the six die-face bitmaps the game loads at run time, and the same
// faces at twice the resolution for screens with a device pixel ratio of 2.
#include <QDir>
#include <QString>
#include <cstdio>

#include "ui/art/dieface.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_faces OUTDIR\n");
    return 2;
  }
  const QDir outDir(QString::fromLocal8Bit(argv[1]));
  for (const int scale : {1, 2}) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    for (int face = 1; face <= 6; ++face) {
      const QString path = outDir.filePath(QStringLiteral("dice%1%2.bmp").arg(face).arg(suffix));
      if (!korvex::drawDieFace(face, scale).save(path, "BMP")) {
        std::fprintf(stderr, "make_faces: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  return 0;
}
