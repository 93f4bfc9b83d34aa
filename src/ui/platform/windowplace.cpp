#include "ui/platform/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace korvex {

namespace {

constexpr int kGap = 8;

QString keyOf(const QWidget* window) { return QStringLiteral("windows/") + window->objectName(); }

QRect availableFor(const QWidget* window) {
  const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

// The frame the desktop draws around a window, none until it has framed it.
QMargins frameOf(const QWidget* window) {
  if (!window->isVisible()) return {};
  const QRect inner = window->geometry();
  const QRect outer = window->frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

QMargins widest(const QMargins& a, const QMargins& b) {
  return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
          std::max(a.bottom(), b.bottom())};
}

}  // namespace

QRect placeBeside(QSize size, const QRect& game, const QList<QRect>& taken, const QRect& screen) {
  size = size.boundedTo(screen.size());
  std::vector<int> ys = {game.top()};
  for (const QRect& r : taken) ys.push_back(r.bottom() + 1 + kGap);
  ys.push_back(screen.top());
  ys.push_back(screen.bottom() + 1 - size.height());
  const auto freeAt = [&](int x, int y, bool overGame) {
    const QRect r(QPoint(x, y), size);
    const bool clear = std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(r); });
    return screen.contains(r) && clear && (overGame || !r.intersects(game));
  };
  std::vector<int> xs = {game.right() + 1 + kGap, game.left() - kGap - size.width()};
  for (const QRect& r : taken) xs.push_back(r.right() + 1 + kGap);
  for (const int x : xs) {
    for (const int y : ys) {
      if (freeAt(x, y, false)) return {QPoint(x, y), size};
    }
  }
  for (const int x : {screen.right() + 1 - size.width(), screen.left()}) {
    for (const int y : ys) {
      if (freeAt(x, y, true)) return {QPoint(x, y), size};
    }
  }
  // No room anywhere: a step down and right of the game for each window open.
  const int step = 3 * kGap * static_cast<int>(taken.size() + 1);
  const QPoint at(std::clamp(game.left() + step, screen.left(), screen.right() + 1 - size.width()),
                  std::clamp(game.top() + step, screen.top(), screen.bottom() + 1 - size.height()));
  return {at, size};
}

WindowPlace::WindowPlace(QWidget* window, QString settingsFile, bool closeOnEscape)
    : QObject(window),
      window_(window),
      game_(window),
      settingsFile_(std::move(settingsFile)),
      closeOnEscape_(closeOnEscape) {
  while (game_->parentWidget() != nullptr) game_ = game_->parentWidget();
  window_->installEventFilter(this);
  game_->installEventFilter(this);
}

QString WindowPlace::settingsFileOf(const QWidget* window) {
  const WindowPlace* place = window->findChild<WindowPlace*>(QString(), Qt::FindDirectChildrenOnly);
  return place != nullptr ? place->settingsFile_ : QString();
}

QList<QWidget*> WindowPlace::shownBeside(const QWidget* game) {
  QList<QWidget*> shown;
  for (const WindowPlace* place : game->findChildren<WindowPlace*>()) {
    if (place->window_->isVisible()) shown << place->window_;
  }
  return shown;
}

void WindowPlace::show(bool activate) {
  if (!placed_) {
    if (!restore()) place();
    placed_ = true;
  }
  window_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  window_->show();
  if (!activate) return;
  window_->raise();
  window_->activateWindow();
}

bool WindowPlace::restore() {
  if (settingsFile_.isEmpty()) return false;
  const QSettings settings(settingsFile_, QSettings::IniFormat);
  // The desktop would pull a window from a screen that is gone onto another,
  // wherever it lands: the place is checked before it is restored.
  const QRect at = settings.value(keyOf(window_) + QStringLiteral("/at")).toRect();
  const QList<QScreen*> screens = QGuiApplication::screens();
  const bool onScreen = std::any_of(screens.begin(), screens.end(),
                                    [&](const QScreen* s) { return s->availableGeometry().contains(at); });
  return onScreen &&
         window_->restoreGeometry(settings.value(keyOf(window_) + QStringLiteral("/geometry")).toByteArray());
}

QList<const QWidget*> WindowPlace::others() const {
  QList<const QWidget*> shown;
  for (const QWidget* other : game_->findChildren<QWidget*>()) {
    if (other != window_ && other->isWindow() && other->isVisible() && other->windowType() != Qt::Popup &&
        other->windowType() != Qt::ToolTip) {
      shown << other;
    }
  }
  return shown;
}

QMargins WindowPlace::frame() const {
  const QMargins own = frameOf(window_);
  if (!own.isNull()) return own;
  // Not framed yet: the desktop's widest frame around the game's windows.
  QMargins estimate = frameOf(game_);
  for (const QWidget* other : others()) estimate = widest(estimate, frameOf(other));
  return estimate;
}

void WindowPlace::place() {
  // The size it asks for in the desktop's style and fonts.
  window_->ensurePolished();
  const QRect screen = availableFor(game_);
  const QMargins frame = this->frame();
  const QSize wanted = window_->sizeHint().expandedTo(window_->minimumSizeHint());
  const QSize room = screen.marginsRemoved(frame).size();
  QList<QRect> taken;
  for (const QWidget* other : others()) taken << other->frameGeometry();
  const QRect outer = placeBeside(wanted.boundedTo(room).grownBy(frame), game_->frameGeometry(), taken, screen);
  window_->resize(outer.marginsRemoved(frame).size());
  window_->move(outer.topLeft());
}

void WindowPlace::fit() {
  if (!window_->isVisible()) return;
  const QRect screen = availableFor(window_);
  const QMargins frame = this->frame();
  framed_ = frameOf(window_);
  const QSize room = screen.marginsRemoved(frame).size();
  QSize wanted = window_->size().expandedTo(window_->minimumSizeHint());
  // Controls squeezed below what they ask show their texts cut. Texts that
  // wrap take the height they need at the width the screen leaves.
  wanted.setWidth(std::min(std::max(wanted.width(), window_->sizeHint().width()), room.width()));
  if (window_->hasHeightForWidth())
    wanted.setHeight(std::max(wanted.height(), window_->heightForWidth(wanted.width())));
  wanted = wanted.boundedTo(room);
  if (wanted != window_->size()) window_->resize(wanted);
  // Where the window is still to be framed, its place is that of its frame.
  const QRect outer(window_->pos(), window_->size().grownBy(frame));
  const QPoint at(std::clamp(outer.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - outer.width())),
                  std::clamp(outer.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - outer.height())));
  if (at != outer.topLeft()) window_->move(at);
}

void WindowPlace::keep() const {
  if (settingsFile_.isEmpty() || !placed_) return;
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.setValue(keyOf(window_) + QStringLiteral("/geometry"), window_->saveGeometry());
  settings.setValue(keyOf(window_) + QStringLiteral("/at"), window_->frameGeometry());
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
  // Esc that no control of the window took closes it, as it closes a dialog box.
  if (closeOnEscape_ && watched == window_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    window_->close();
    return true;
  }
  // F6 that no control took goes back to the game, as it came here.
  if (watched == window_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F6) {
    game_->activateWindow();
    return true;
  }
  // New content may ask for more room than the window has.
  if (watched == window_ && event->type() == QEvent::LayoutRequest) QTimer::singleShot(0, this, &WindowPlace::fit);
  // The desktop frames a window a moment after it is shown, maybe with
  // another frame than it was fitted to: framing moves it.
  if (watched == window_ && event->type() == QEvent::Move && frameOf(window_) != framed_) fit();
  const bool leaving = event->type() == QEvent::Hide || event->type() == QEvent::Close;
  // The game's window closing takes its windows with it, shown as they are.
  if (leaving && (watched == window_ || window_->isVisible())) keep();
  return QObject::eventFilter(watched, event);
}

}  // namespace korvex
