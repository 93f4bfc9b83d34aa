#include "ui/fonts.h"

namespace korvex {

namespace {
QFont font(const char* family, qreal points) {
  QFont f(QString::fromLatin1(family));
  f.setPointSizeF(points);
  f.setWeight(QFont::Normal);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}
}  // namespace

// Liberation Sans at 8 points fits "Small Straight" in its 73-pixel label.
QFont windowFont() { return font("Liberation Sans", 8); }
QFont posterFont() { return font("Liberation Serif", 20.25); }
QFont standoutFont() { return font("Liberation Serif", 18); }

}  // namespace korvex
