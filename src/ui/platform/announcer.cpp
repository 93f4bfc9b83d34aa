/*
 * Sentences gather in a list until control returns to the event loop, then become the accessible
 * name of one notification that is hidden and shown again.
 */
#include "ui/platform/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace korvex {

namespace {

QAccessibleInterface* notificationFactory(const QString& /*className*/, QObject* object) {
  auto* announcer = qobject_cast<Announcer*>(object);
  return announcer != nullptr ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(notificationFactory);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("announcer"));
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void Announcer::say(const QString& sentence) {
  // Only the first sentence of a batch starts the timer; flush() empties the list, so the next one
  // starts another.
  if (pending_.isEmpty()) QTimer::singleShot(0, this, &Announcer::flush);
  pending_ << sentence;
}

void Announcer::flush() {
  hide();
  // The name is set while the widget is hidden, so it is in place when the notification appears.
  setAccessibleName(pending_.join(QLatin1Char(' ')));
  pending_.clear();
  show();
}

}  // namespace korvex
