#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace korvex {

// Says a sentence through the screen reader. Qt 6.4 has no announcement
// event for AT-SPI, and the changes of a name or a description it sends do
// not carry their text; but a screen reader speaks a notification as it
// appears. So the announcer is a notification of no size, shown afresh with
// each sentence. Sentences said during one command are spoken together, so a
// later one does not cut off the first.
class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* parent);

  void say(const QString& sentence);

 private:
  void flush();

  QStringList pending_;
};

}  // namespace korvex
