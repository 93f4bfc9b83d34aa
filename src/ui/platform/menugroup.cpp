#include "ui/platform/menugroup.h"

namespace korvex {

MenuGroup::MenuGroup(QMenu* menu, const QString& name) : QObject(menu), menu_(menu), name_(name) {
  setObjectName(name);
}

QAction* MenuGroup::add(int index, const QString& caption, const QKeySequence& shortcut) {
  QAction* action = menu_->addAction(caption);
  action->setObjectName(QStringLiteral("%1_%2").arg(name_).arg(index));
  action->setShortcut(shortcut);
  // The click handler alone sets check marks: Qt's own toggle of a checkable
  // item is undone before the handler runs.
  connect(action, &QAction::triggered, this, [this, action, index] {
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    emit clicked(index);
  });
  items_.insert(index, action);
  return action;
}

}  // namespace korvex
