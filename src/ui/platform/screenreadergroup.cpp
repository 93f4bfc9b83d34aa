/*
 * Leaves chosen child widgets out of what a screen reader is told about their parent. Two dynamic
 * properties carry the choice: one marks the child to hide, the other marks the parent, for which
 * the factory then makes a Group that filters its children by the first.
 */
#include "ui/platform/screenreadergroup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace korvex {

namespace {

constexpr char kHidden[] = "korvexHiddenFromScreenReader";
constexpr char kGroup[] = "korvexScreenReaderGroup";

// A widget whose accessible children are its child widgets but for those
// hidden from the screen reader.
class Group : public QAccessibleWidget {
 public:
  explicit Group(QWidget* widget) : QAccessibleWidget(widget) {}

  int childCount() const override { return static_cast<int>(shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = shown();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // A hidden child, or one that is no widget, is not in the list and gives -1.
    return child == nullptr ? -1 : static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> shown() const {
    QList<QWidget*> children;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w != nullptr && !w->isWindow() && !w->property(kHidden).toBool()) children << w;
    }
    return children;
  }
};

QAccessibleInterface* groupFactory(const QString& /*className*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // Null leaves the object to Qt's other factories.
  return widget != nullptr && widget->property(kGroup).toBool() ? new Group(widget) : nullptr;
}

}  // namespace

void hideFromScreenReader(QWidget* widget) { widget->setProperty(kHidden, true); }

void groupForScreenReader(QWidget* parent) {
  static const bool installed = [] {
    QAccessible::installFactory(groupFactory);
    return true;
  }();
  (void)installed;
  // Must be set before Qt first asks for the widget's interface, which it then caches.
  parent->setProperty(kGroup, true);
}

}  // namespace korvex
