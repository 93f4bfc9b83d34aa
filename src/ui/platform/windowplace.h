#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace korvex {

// Where a window of `size` opens beside the game at `game`: to its right or
// left, below or beside the windows already open there (`taken`), within `screen`;
// over the game only where the screen has no room beside it, and over
// another window only where it has no room at all.
QRect placeBeside(QSize size, const QRect& game, const QList<QRect>& taken, const QRect& screen);

// A window beside the game: the first time it is shown it takes the size
// its content asks, no larger than the screen, and opens beside the game
// and the other windows open there; a later run brings it back where the
// player left it, as long as that lies on a screen. Esc closes it, and F6
// gives the keys back to the game.
class WindowPlace : public QObject {
  Q_OBJECT
 public:
  // The place is kept under the window's object name in `settingsFile`;
  // with no file it is not kept. `closeOnEscape` is false where Esc means
  // something else in the window.
  WindowPlace(QWidget* window, QString settingsFile, bool closeOnEscape = true);

  // Shows the window at its place; `activate` raises it and gives it the keys.
  void show(bool activate = true);

  // Where the windows opened from `window` keep their places.
  static QString settingsFileOf(const QWidget* window);
  // The windows beside `game` shown now, in the order they were made.
  static QList<QWidget*> shownBeside(const QWidget* game);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool restore();
  // The game's other windows shown now.
  QList<const QWidget*> others() const;
  // The window's frame; before the desktop has framed it, as large as the
  // largest it drew around the game's windows.
  QMargins frame() const;
  void place();
  // Grows the window to what its content asks, within the screen, and keeps
  // it on the screen.
  void fit();
  void keep() const;

  QWidget* window_;
  QWidget* game_;  // the window all others open beside
  QString settingsFile_;
  bool closeOnEscape_;
  bool placed_ = false;
  QMargins framed_;  // the frame the desktop had drawn at the last fit
};

}  // namespace korvex
