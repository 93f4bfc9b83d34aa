// Writes the desktop's icons of the program from the drawing of its window
// icon: PNGs at the hicolor theme's sizes and one scalable SVG.
#include <QDir>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/art/eyeicon.h"

namespace {

// The SVG is recorded at a size large enough for the pens to scale with the eye.
constexpr int kScalableSize = 256;

bool writeScalable(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kScalableSize, kScalableSize));
  svg.setViewBox(QRect(0, 0, kScalableSize, kScalableSize));
  svg.setTitle(QStringLiteral("Kor-Vex"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  korvex::paintEye(painter, kScalableSize);
  return painter.end();
}

}  // namespace

// Writes OUTDIR/<size>x<size>/apps/NAME.png and OUTDIR/scalable/apps/NAME.svg.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icons OUTDIR NAME\n");
    return 2;
  }
  const QDir outDir(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);
  const auto fail = [](const QString& path) {
    std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
    return 1;
  };
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    const QString path = outDir.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (!outDir.mkpath(folder) || !korvex::drawEyeImage(size).save(path, "PNG")) return fail(path);
  }
  const QString path = outDir.filePath(QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg"));
  if (!outDir.mkpath(QStringLiteral("scalable/apps")) || !writeScalable(path)) return fail(path);
  return 0;
}
