#include "ui/platform/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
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

// The frame the desktop draws around a window.
QMargins frameOf(const QWidget* window) {
  const QRect inner = window->geometry();
  const QRect outer = window->frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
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
  const int right = game.right() + 1 + kGap;
  const int left = game.left() - kGap - size.width();
  for (const int x : {right, left}) {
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
    : QObject(window), window_(window), game_(window), settingsFile_(std::move(settingsFile)) {
  while (game_->parentWidget() != nullptr) game_ = game_->parentWidget();
  window_->installEventFilter(this);
  game_->installEventFilter(this);
  if (closeOnEscape) {
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), window_), &QShortcut::activated, window_, &QWidget::close);
  }
}

QString WindowPlace::settingsFileOf(const QWidget* window) {
  const WindowPlace* place = window->findChild<WindowPlace*>(QString(), Qt::FindDirectChildrenOnly);
  return place != nullptr ? place->settingsFile_ : QString();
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
  const QByteArray kept = QSettings(settingsFile_, QSettings::IniFormat).value(keyOf(window_)).toByteArray();
  if (kept.isEmpty() || !window_->restoreGeometry(kept)) return false;
  const QRect at = window_->geometry();
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(),
                     [&](const QScreen* s) { return s->availableGeometry().contains(at); });
}

void WindowPlace::place() {
  // The size it asks for in the desktop's style and fonts.
  window_->ensurePolished();
  const QRect screen = availableFor(game_);
  // Not shown yet, the window has the frame the game has.
  const QMargins frame = frameOf(game_);
  const QSize wanted = window_->sizeHint().expandedTo(window_->minimumSizeHint());
  const QSize room = screen.marginsRemoved(frame).size();
  QList<QRect> taken;
  for (const QWidget* other : game_->findChildren<QWidget*>()) {
    if (other != window_ && other->isWindow() && other->isVisible() && other->windowType() != Qt::Popup &&
        other->windowType() != Qt::ToolTip) {
      taken << other->frameGeometry();
    }
  }
  const QRect outer = placeBeside(wanted.boundedTo(room).grownBy(frame), game_->frameGeometry(), taken, screen);
  window_->resize(outer.marginsRemoved(frame).size());
  window_->move(outer.topLeft());
}

void WindowPlace::fit() {
  if (!window_->isVisible()) return;
  const QRect screen = availableFor(window_);
  const QMargins frame = frameOf(window_);
  QSize wanted = window_->size().expandedTo(window_->minimumSizeHint());
  // Controls squeezed below what they ask show their texts cut.
  wanted.setWidth(std::max(wanted.width(), window_->sizeHint().width()));
  if (window_->hasHeightForWidth())
    wanted.setHeight(std::max(wanted.height(), window_->heightForWidth(wanted.width())));
  wanted = wanted.boundedTo(screen.marginsRemoved(frame).size());
  if (wanted != window_->size()) window_->resize(wanted);
  const QRect outer = window_->frameGeometry();
  const QPoint at(std::clamp(outer.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - outer.width())),
                  std::clamp(outer.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - outer.height())));
  if (at != outer.topLeft()) window_->move(at);
}

void WindowPlace::keep() const {
  if (settingsFile_.isEmpty() || !placed_) return;
  QSettings(settingsFile_, QSettings::IniFormat).setValue(keyOf(window_), window_->saveGeometry());
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
  // New content may ask for more room than the window has.
  if (watched == window_ && event->type() == QEvent::LayoutRequest) QTimer::singleShot(0, this, &WindowPlace::fit);
  const bool leaving = event->type() == QEvent::Hide || event->type() == QEvent::Close;
  // The game's window closing takes its windows with it, shown as they are.
  if (leaving && (watched == window_ || window_->isVisible())) keep();
  return QObject::eventFilter(watched, event);
}

}  // namespace korvex
