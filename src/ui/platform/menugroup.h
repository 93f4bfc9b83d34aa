#pragma once

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QObject>

namespace korvex {

// One menu's items as an indexed group: every item's click reaches one
// handler with the item's index. Items are named after the group and index
// ("mnuFileItem_3"), so they can be found by name.
class MenuGroup : public QObject {
  Q_OBJECT
 public:
  MenuGroup(QMenu* menu, const QString& name);

  QAction* add(int index, const QString& caption, const QKeySequence& shortcut = {});
  QAction* item(int index) const { return items_.value(index); }

 signals:
  void clicked(int index);

 private:
  QMenu* menu_;
  QString name_;
  QMap<int, QAction*> items_;
};

}  // namespace korvex
