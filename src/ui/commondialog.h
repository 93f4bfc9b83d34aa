#pragma once

#include <QObject>
#include <QString>

namespace korvex {

struct Runtime;

// The help members of the window's common dialog: the help file, what to
// show of it, and a call that hands both to the help viewer.
class CommonDialog : public QObject {
  Q_OBJECT
 public:
  CommonDialog(Runtime& runtime, QWidget* owner);

  QString HelpFile;
  int HelpCommand = 0;
  void ShowHelp();

 private:
  Runtime& runtime_;
  QWidget* owner_;
};

}  // namespace korvex
