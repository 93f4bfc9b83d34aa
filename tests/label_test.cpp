#include <QApplication>
#include <QImage>
#include <QPainter>

#include "fixture.h"

namespace korvex::test {
namespace {

// The label drawn onto white, painting only `area` of it, which lands at the
// top left of the picture.
QImage drawn(Label& label, const QRect& area) {
  QImage image(label.size() * label.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(label.devicePixelRatio());
  image.fill(Qt::white);
  label.render(&image, QPoint(), area);
  return image;
}

class LabelStrips : public GameTest {
 protected:
  // The shown labels with a text, after a roll and an entry have coloured
  // them.
  std::vector<Label*> shownLabels() {
    rollTo({3, 3, 3, 5, 5});
    click(label("lbl6"));
    roll();
    std::vector<Label*> shown;
    for (Label* l : window().centralWidget()->findChildren<Label*>()) {
      if (l->isVisible() && !l->text().isEmpty()) shown.push_back(l);
    }
    EXPECT_GE(shown.size(), 19u);
    return shown;
  }
};

// A label asked to repaint a single row or column shows it as a whole
// repaint does.
TEST_F(LabelStrips, EveryRowAndColumnRepaintsAsTheWholeLabelDoes) {
  for (Label* shown : shownLabels()) {
    SCOPED_TRACE(shown->objectName().toStdString());
    const QImage whole = drawn(*shown, shown->rect());
    const int ratio = static_cast<int>(shown->devicePixelRatio());
    for (int y = 0; y < shown->height(); ++y) {
      const QImage row = drawn(*shown, QRect(0, y, shown->width(), 1));
      EXPECT_EQ(row.copy(0, 0, row.width(), ratio), whole.copy(0, y * ratio, whole.width(), ratio)) << "row " << y;
    }
    for (int x = 0; x < shown->width(); ++x) {
      const QImage column = drawn(*shown, QRect(x, 0, 1, shown->height()));
      EXPECT_EQ(column.copy(0, 0, ratio, column.height()), whole.copy(x * ratio, 0, ratio, whole.height()))
          << "column " << x;
    }
  }
}

// A label given another colour repaints every pixel that changes, and leaves
// the neighbours it overlaps by a row alone.
TEST_F(LabelStrips, NewColourRepaintsWhatChangesAndNoNeighbour) {
  for (Label* shown : shownLabels()) {
    SCOPED_TRACE(shown->objectName().toStdString());
    const QColor before = shown->textColor();
    const QImage old = drawn(*shown, shown->rect());
    Repainted self;
    Repainted neighbours;
    QApplication::processEvents();
    shown->installEventFilter(&self);
    for (Label* other : window().centralWidget()->findChildren<Label*>()) {
      if (other != shown) other->installEventFilter(&neighbours);
    }
    shown->setTextColor(before == QColor(Qt::black) ? QColor(Qt::blue) : QColor(Qt::black));
    QApplication::processEvents();
    for (Label* other : window().centralWidget()->findChildren<Label*>()) other->removeEventFilter(&neighbours);
    shown->removeEventFilter(&self);
    const QImage now = drawn(*shown, shown->rect());
    const int ratio = static_cast<int>(shown->devicePixelRatio());
    QRegion changed;
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        if (now.pixel(x, y) != old.pixel(x, y)) changed += QRect(x / ratio, y / ratio, 1, 1);
      }
    }
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(changed.translated(shown->pos()).subtracted(self.region).isEmpty());
    EXPECT_TRUE(neighbours.region.isEmpty())
        << neighbours.region.boundingRect().x() << "," << neighbours.region.boundingRect().y();
    shown->setTextColor(before);
  }
}

}  // namespace
}  // namespace korvex::test
