#include <QImage>
#include <QPainter>

#include "fixture.h"

namespace korvex::test {
namespace {

using LabelStrips = GameTest;

// The label drawn onto white, painting only `area` of it, which lands at the
// top left of the picture.
QImage drawn(Label& label, const QRect& area) {
  QImage image(label.size() * label.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(label.devicePixelRatio());
  image.fill(Qt::white);
  label.render(&image, QPoint(), area);
  return image;
}

// A label asked to repaint a single row shows that row as a whole repaint
// does: every shown label, its colours as a roll and an entry leave them.
TEST_F(LabelStrips, EveryRowRepaintsAsTheWholeLabelDoes) {
  rollTo({3, 3, 3, 5, 5});
  click(label("lbl6"));
  roll();
  int labels = 0;
  for (Label* shown : window().centralWidget()->findChildren<Label*>()) {
    if (!shown->isVisible() || shown->text().isEmpty()) continue;
    ++labels;
    const QImage whole = drawn(*shown, shown->rect());
    for (int y = 0; y < shown->height(); ++y) {
      const QImage row = drawn(*shown, QRect(0, y, shown->width(), 1));
      const int rows = static_cast<int>(shown->devicePixelRatio());
      const int pixelRow = y * rows;
      EXPECT_EQ(row.copy(0, 0, row.width(), rows), whole.copy(0, pixelRow, whole.width(), rows))
          << shown->objectName().toStdString() << " row " << y;
    }
  }
  EXPECT_GE(labels, 19);
}

}  // namespace
}  // namespace korvex::test
