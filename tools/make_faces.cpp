// Writes the six die-face bitmaps the game loads at run time.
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
  for (int face = 1; face <= 6; ++face) {
    const QString path = outDir.filePath(QStringLiteral("dice%1.bmp").arg(face));
    if (!korvex::drawDieFace(face).save(path, "BMP")) {
      std::fprintf(stderr, "make_faces: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
