/*
 * Application-wide event filters wait for a paint event, then queue a callback or end the event
 * loop, while the paint itself still goes through.
 */
#include "ui/platform/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace korvex {

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<void()> then) : then_(std::move(then)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_) {
      // The rest of this paint comes first.
      QTimer::singleShot(0, QCoreApplication::instance(), std::move(then_));
      // A moved-from function may still test true, and more paints can arrive before deleteLater
      // takes effect; null keeps them from queuing a second call.
      then_ = nullptr;
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> then_;
};

class QuitAtPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
    return QObject::eventFilter(watched, event);
  }
};

// The application object must already exist; as parent it owns the filter and deletes it if
// nothing else has.
void watchEveryEvent(QObject* filter) {
  filter->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace

void afterFirstPaint(std::function<void()> then) { watchEveryEvent(new FirstPaint(std::move(then))); }

void quitAtFirstPaint() { watchEveryEvent(new QuitAtPaint); }

}  // namespace korvex
