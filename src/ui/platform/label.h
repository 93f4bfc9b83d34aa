#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "ui/platform/clickable.h"

namespace korvex {

// A text label that reports clicks, drawn in a colour of its own, with a
// focus frame while the keyboard has brought the focus to it.
class Label : public Clickable {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);

  void setTextColor(const QColor& color);
  const QColor& textColor() const { return color_; }
  // On one line, a text wider than the label is drawn cut with "…"; text()
  // stays whole.
  void setSingleLine(bool on);
  // Whether the text is drawn cut.
  bool elided() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Everything where the text inks depends on. The colour counts only as
  // whether it inks at all, so a caption that changes colour on a roll keeps
  // the area it found.
  struct Look {
    QString text;
    QRect box;
    QFont font;
    bool inks = false;
    qint64 palette = 0;
    const QStyle* style = nullptr;
    int alignment = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool wordWrap = false;
    bool singleLine = false;
    bool enabled = false;
    qreal ratio = 0;
    bool operator==(const Look&) const = default;
  };
  Look look() const;
  void drawText(QPainter& painter) const;
  const QRect& inkedArea();

  QString shownText() const;

  QColor color_ = Qt::black;
  bool singleLine_ = false;
  Look inkedLook_;
  QRect inked_;  // where the text inks, with a pixel to spare all round
};

}  // namespace korvex
