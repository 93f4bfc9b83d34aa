// Play by keyboard: Enter rolls, keys 1 to 5 press the hold buttons, F1 asks
// for help, F6 goes to the windows beside the game, Esc shows the computer
// turns at once, and a menu command chosen by keyboard gives the keys back to
// the window.
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "game/frmPlay.h"
#include "ui/opponents/opponentswindow.h"
#include "ui/platform/menugroup.h"
#include "ui/platform/windowplace.h"

namespace korvex {

// Keys reach the window when the focused control leaves them: the drop-down
// list keeps digits for choosing "3 of a Kind" and "4 of a Kind" by their
// first letter, and the name box at the game end is a window of its own.
void frmPlay::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
    if (cmdRoll->isEnabled() && cmdRoll->isVisible()) cmdRoll->click();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_F1 && plain) {
    helpOnFocus();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_F6 && plain) {
    goToToolWindow();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape && plain && opponents_ != nullptr && opponents_->showing()) {
    opponents_->skip();
    event->accept();
    return;
  }
  if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_5 && plain) {
    pressHold(event->key() - Qt::Key_0);
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// Each window beside the game sends F6 back here; the next F6 goes on to the
// next one open, whichever the player closed meanwhile.
void frmPlay::goToToolWindow() {
  const QList<QWidget*> open = WindowPlace::shownBeside(this);
  if (open.empty()) return;
  const auto visited = std::find(open.begin(), open.end(), toolVisited_);
  toolVisited_ = visited == open.end() || visited + 1 == open.end() ? open.front() : *(visited + 1);
  toolVisited_->activateWindow();
}

// The hold button's own click, so its enabled state decides: a disabled
// button ignores it.
void frmPlay::pressHold(int die) { holdButton(die)->click(); }

// A menu opened by keyboard takes the keys to the menu bar, and on some
// desktops the menu bar keeps them after the command: the next Enter would
// open a menu again instead of rolling.
void frmPlay::watchMenuFocus() {
  for (MenuGroup* group : {mnuFileItem, mnuOptionsItem, mnuHelpItem}) {
    connect(group, &MenuGroup::clicked, this, &frmPlay::giveKeysBack);
  }
}

// The client area remembers the control it last gave the focus to.
void frmPlay::giveKeysBack() {
  if (focusWidget() != menuBar()) return;
  QWidget* home = centralWidget()->focusWidget();
  const bool homeTakesKeys = home != nullptr && home->isEnabled() && home->isVisible();
  (homeTakesKeys ? home : centralWidget())->setFocus(Qt::OtherFocusReason);
}

}  // namespace korvex
