/*
 * Checks which pixels a Picture widget repaints when it is given a new image. The helpers build
 * small images and work out where two of them differ. Each case shows the first image, lets the
 * initial paint finish, then attaches an event filter and sets the second image. The region the
 * filter gathers must cover the differing pixels and, for comparable pairs, stay inside their
 * bounding rectangle. A second test watches a neighbouring button instead of the picture.
 */
#include "ui/platform/picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <vector>

#include "fixture.h"
#include "ui/art/dieface.h"

namespace korvex::test {
namespace {

// Collects what a widget is asked to repaint, in its own coordinates.
QImage withPixel(QImage image, QPoint at, QRgb colour) {
  // The image came in by value, so setPixel detaches this copy and the caller's picture keeps its
  // pixels.
  image.setPixel(at, colour);
  return image;
}

// Two results with different backgrounds hold the same index bytes, so only the colour table tells
// them apart.
QImage indexed(QRgb background) {
  QImage image(20, 10, QImage::Format_Indexed8);
  image.setColorTable({background, qRgb(0, 0, 0)});
  image.fill(0);
  image.setPixel(3, 3, 1);
  return image;
}

QImage atRatio(QImage image, qreal ratio) {
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The logical pixels where the two pictures, as drawn top left, look different.
QRegion differing(const QImage& before, const QImage& after) {
  // One common format makes pixel() compare colours whatever format each picture came in.
  const QImage a = before.convertToFormat(QImage::Format_ARGB32);
  const QImage b = after.convertToFormat(QImage::Format_ARGB32);
  QRegion region;
  // The loops span the larger of both sizes, and a pixel that only one picture has counts as
  // different.
  for (int y = 0; y < std::max(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::max(a.width(), b.width()); ++x) {
      const QPoint p(x, y);
      const bool inA = a.rect().contains(p);
      const bool inB = b.rect().contains(p);
      if (inA != inB || (inA && a.pixel(p) != b.pixel(p))) {
        // Widget regions are in logical pixels: at ratio 2, device pixel (41, 33) becomes (20,
        // 16).
        const qreal ratio = after.devicePixelRatio();
        region += QRect(static_cast<int>(x / ratio), static_cast<int>(y / ratio), 1, 1);
      }
    }
  }
  return region;
}

struct Change {
  const char* name;
  std::function<QImage()> before;
  std::function<QImage()> after;
  bool onlyWhatDiffers;  // the pictures can be compared pixel for pixel
};

// A new picture repaints at least every pixel that changes, and where the two
// can be compared, nothing beyond the pixels that change.
TEST(Picture, RepaintsEveryPixelThatChanges) {
  const QImage grey = filled({40, 30}, Qt::gray);
  const std::vector<Change> changes = {
      {"die faces", [] { return drawDieFace(1); }, [] { return drawDieFace(6); }, true},
      {"first pixel", [&] { return grey; },
       [&] {
         return withPixel(grey, {0, 0}, qRgb(1, 2, 3));
       },
       true},
      {"last pixel", [&] { return grey; },
       [&] {
         return withPixel(grey, {39, 29}, qRgb(1, 2, 3));
       },
       true},
      {"two corners",
       [&] {
         return withPixel(grey, {39, 0}, qRgb(9, 9, 9));
       },
       [&] {
         return withPixel(grey, {0, 29}, qRgb(9, 9, 9));
       },
       true},
      {"same pixels", [&] { return grey; }, [&] { return grey.copy(); }, true},
      {"colour table", [] { return indexed(qRgb(255, 255, 255)); }, [] { return indexed(qRgb(0, 255, 0)); }, false},
      {"larger", [&] { return grey; },
       [] {
         return filled({60, 50}, Qt::gray);
       },
       false},
      {"sharp",
       [&] {
         return atRatio(filled({80, 60}, Qt::gray), 2);
       },
       [&] {
         return atRatio(withPixel(filled({80, 60}, Qt::gray), {41, 33}, qRgb(1, 2, 3)), 2);
       },
       true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    QWidget window;
    window.resize(100, 100);
    auto* picture = new Picture(&window);
    picture->setGeometry(0, 0, 80, 80);
    picture->setAutoFillBackground(true);
    const QImage before = change.before();
    const QImage after = change.after();
    picture->setPicture(before);
    window.show();
    // The first paint has to be delivered before the filter goes on, or it would count as a
    // repaint of the whole widget.
    QApplication::processEvents();
    Repainted painted;
    picture->installEventFilter(&painted);
    picture->setPicture(after);
    QApplication::processEvents();
    const QRegion changed = differing(before, after);
    EXPECT_TRUE(changed.subtracted(painted.region).isEmpty());
    if (change.onlyWhatDiffers) {
      // The limit is the bounding rectangle, so "two corners" allows the full 40 by 30 picture,
      // while "same pixels" has an empty one and allows no repaint at all.
      EXPECT_TRUE(painted.region.subtracted(changed.boundingRect()).isEmpty());
    }
  }
}

// A button that overlaps a die's border is not repainted for a new face.
TEST(Picture, NewFaceLeavesAnOverlappingButtonAlone) {
  QWidget window;
  window.resize(100, 120);
  auto* die = new Picture(&window);
  // The die covers rows 0 to 72 and the button starts at row 72, so they share one row of pixels,
  // with the later-created button on top.
  die->setGeometry(0, 0, 78, 73);
  die->setAutoFillBackground(true);
  auto* button = new QPushButton(QStringLiteral("<Roll>"), &window);
  button->setGeometry(24, 72, 57, 25);
  die->setPicture(drawDieFace(2));
  window.show();
  QApplication::processEvents();
  Repainted painted;
  button->installEventFilter(&painted);
  die->setPicture(drawDieFace(5));
  QApplication::processEvents();
  EXPECT_TRUE(painted.region.isEmpty());
}

}  // namespace
}  // namespace korvex::test
