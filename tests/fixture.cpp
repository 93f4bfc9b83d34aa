/*
 * Drives a real game window for the tests. GameTest builds a runtime, puts the fake services and
 * any recorder into it, and opens a window on it from a temporary current directory. Tests then
 * click widgets or resume the game from an adjusted view, and read back what the fakes recorded,
 * the labels, a snapshot or the accessible tree. The window is always closed before the runtime or
 * recorder behind it is replaced. The free functions wait for the window system or measure what is
 * drawn.
 */
#include "fixture.h"

#include <xcb/xcb.h>

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QPaintEvent>
#include <QScrollArea>
#include <QTest>
#include <QToolTip>
#include <cstdlib>
#include <memory>

namespace korvex::test {

// The request is recorded and the hook run before the queue is looked at, so `whileAsking` can
// still add the name that answers this very box. With no name left the answer is a null string.
QString FakeServices::inputBox(QWidget*, const QString& prompt, const QString& title) {
  prompts << prompt << title;
  if (whileAsking) whileAsking();
  if (typedNames.empty()) return {};
  QString name = typedNames.front();
  typedNames.pop_front();
  return name;
}

int FakeServices::messageBox(QWidget*, const QString& text, int buttons, const QString& title) {
  boxes.push_back({text, buttons, title});
  // Runs after the box is recorded and before the answer is picked, so the hook finds this box at
  // the back of `boxes` and may still queue its answer.
  if (whileBoxed) whileBoxed();
  if (answers.empty()) return buttons == kRetryCancel ? kCancel : kOk;
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

int FakeServices::sndPlaySoundA(const std::string& path, std::uint32_t flags) {
  sounds.push_back({path, flags});
  return 1;
}

void FakeServices::showHelp(QWidget*, const QString& helpFile, int command, int topic) {
  helps.push_back({helpFile, command, topic});
}

void GameTest::SetUp() {
  ASSERT_TRUE(cwd_.isValid());
  // Taken before the move, so that TearDown can leave the temporary directory again.
  oldCwd_ = QDir::currentPath();
  QDir::setCurrent(cwd_.path());
  restartProgram();
}

void GameTest::TearDown() {
  // The window goes before the recorder, which its runtime knows only by a bare pointer.
  window_.reset();
  recorder_.reset();
  QDir::setCurrent(oldCwd_);
}

void GameTest::restartProgram() {
  // The old window was built on the old runtime, which the next line destroys.
  window_.reset();
  runtime_ = std::make_unique<Runtime>();
  runtime_->programDir = QStringLiteral(KORVEX_RUNTIME_DIR);
  runtime_->services = &services_;
  runtime_->settingsFile = settingsFile_;
  runtime_->cacheDir = cacheDir_;
  // Null unless keepHistory has made a recorder.
  runtime_->history = recorder_.get();
  window_ = std::make_unique<frmPlay>(*runtime_);
  if (recorder_) QObject::connect(window_.get(), &frmPlay::happened, recorder_.get(), &history::Recorder::follow);
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

void GameTest::keepHistory(const QString& file) {
  // Closed before the old recorder is destroyed by the assignment below; restartProgram then
  // builds a runtime that points to the new one.
  window_.reset();
  recorder_ = std::make_unique<history::Recorder>(file);
  restartProgram();
}

void GameTest::click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

void GameTest::scratch(const QString& category) {
  // A category that is not in the list gives index -1, which clears the choice, and the click
  // below still follows.
  scratchList()->setCurrentIndex(scratchList()->findText(category));
  click(label("Label1"));
}

// Only the dice and the roll count change; the rest is the running game's. `values` needs an entry
// for each die, as the index is not checked.
GameView GameTest::position(const std::vector<int>& values, int rolls) {
  GameView p = window_->game().view();
  for (std::size_t die = 0; die < p.dice.size(); ++die) p.dice[die] = values[die];
  p.rolls = rolls;
  return p;
}

void GameTest::setRolledDice(const std::vector<int>& values) {
  window_->setPosition(Game::resumed(position(values, 1)).value());
}

void GameTest::rollTo(const std::vector<int>& values) {
  GameView held = position(values, 1);
  // With each die held, the click on the roll button takes the game's own path but leaves the
  // faces as given.
  held.held.fill(true);
  window_->setPosition(Game::resumed(held).value());
  roll();
}

namespace {

// Where the X server has `window` now, in the root window's coordinates.
QRect onTheServer(const QWidget& window) {
  // The native interface is null on other platforms, so the platform must be known to be xcb
  // before this is called.
  xcb_connection_t* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  // The caller owns an xcb reply and must release it with free, not delete.
  const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> size(
      xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr), &std::free);
  if (size == nullptr) return {};
  // A window's own geometry is relative to its parent, which is the manager's frame once it is
  // framed. Translating its corner (0, 0) to the root gives the place on the screen.
  const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
      xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, size->root, 0, 0), nullptr), &std::free);
  if (at == nullptr) return {};
  return {at->dst_x, at->dst_y, size->width, size->height};
}

}  // namespace

bool waitForFrame(const QWidget& window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
  // Framed, and Qt has heard where the manager put it, and the server has
  // what the program asked for in answer.
  return QTest::qWaitFor(
      [&window] { return window.frameGeometry() != window.geometry() && onTheServer(window) == window.geometry(); });
}

QString tipAt(QChartView* view, const QPointF& at) {
  // The chart lays itself out once the window is shown and its events are
  // handled; only then does `at` stand where it is drawn.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  QCoreApplication::processEvents();
  // Worked out anew at each call, because scrolling moves the view on the screen.
  const auto place = [&] { return view->viewport()->mapToGlobal(view->mapFromScene(view->chart()->mapToScene(at))); };
  // Scrolled into sight, as a player would.
  for (QWidget* above = view; above != nullptr; above = above->parentWidget()) {
    // Goes from the view outwards, so nested scroll areas are scrolled inner first.
    if (auto* area = qobject_cast<QScrollArea*>(above)) {
      const QPoint inPage = area->widget()->mapFromGlobal(place());
      area->ensureVisible(inPage.x(), inPage.y());
    }
  }
  // Through the view's own window: offscreen, a move by widget goes to the
  // first window under the cursor, which may be another.
  QWindow* window = view->window()->windowHandle();
  QTest::mouseMove(window, window->mapFromGlobal(place()));
  // Read straight after the move: a tip that comes up only after a delay is not waited for.
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

bool Repainted::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    // A widget at (10, 20) that repaints its top left 5 by 5 pixels adds the rectangle (10, 20, 5,
    // 5). The cast needs the filter to be installed on widgets only.
    region += static_cast<QPaintEvent*>(event)->region().translated(static_cast<QWidget*>(watched)->pos());
  }
  // False lets the event through, so the widget still paints.
  return false;
}

bool showsWhole(const Label& shown) {
  // Wrapping at spaces cannot help a word wider than the label. It would be cut at the side, where
  // the search for ink below would miss it.
  for (const QString& word : shown.text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (shown.fontMetrics().horizontalAdvance(word) > shown.width()) return false;
  }
  Label roomy;
  roomy.setFont(shown.font());
  roomy.setWordWrap(shown.wordWrap());
  roomy.setAlignment(shown.alignment());
  roomy.setText(shown.text());
  // The same width keeps the line breaks the same, so lines that do not fit fall into the 40 extra
  // rows.
  roomy.resize(shown.width(), shown.height() + 40);
  const QImage ink = roomy.grab().toImage();
  for (int y = shown.height(); y < ink.height(); ++y) {
    for (int x = 0; x < ink.width(); ++x) {
      if (qGray(ink.pixel(x, y)) < 128) return false;
    }
  }
  return true;
}

QString snapshot(frmPlay& window) {
  QStringList out;
  for (const QWidget* w : window.centralWidget()->findChildren<QWidget*>()) {
    out << QStringLiteral("%1 %2 %3 %4,%5")
               .arg(w->objectName())
               .arg(w->isVisible())
               .arg(w->isEnabled())
               .arg(w->x())
               .arg(w->y());
    if (const auto* l = qobject_cast<const Label*>(w)) out << l->text() << l->textColor().name();
    if (const auto* b = qobject_cast<const QPushButton*>(w)) out << b->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) out << QString::number(c->currentIndex());
    if (const auto* p = qobject_cast<const Picture*>(w)) {
      // The pixels alone: the padding at a line's end is whatever memory held.
      const QImage& picture = p->picture();
      // Bits rounded up to whole bytes: 78 pixels of 24 bits use 234 bytes, while QImage pads the
      // line to 236.
      const qsizetype used = (static_cast<qsizetype>(picture.width()) * picture.depth() + 7) / 8;
      QByteArray pixels;
      for (int y = 0; y < picture.height(); ++y) {
        pixels.append(reinterpret_cast<const char*>(picture.constScanLine(y)), used);
      }
      out << QString::number(qHash(pixels));
    }
  }
  // Searched from the window, since the menus lie outside the central widget.
  for (const QAction* a : window.findChildren<QAction*>()) out << a->objectName() << QString::number(a->isChecked());
  out << QString::number(window.pos().x()) << QString::number(window.pos().y());
  out << (window.focusWidget() != nullptr ? window.focusWidget()->objectName() : QString());
  return out.join(QLatin1Char('|'));
}

namespace {

void dump(QAccessibleInterface* node, int depth, QStringList& out) {
  // The last three texts go in with one call, so a "%4" inside a name is not taken for a place
  // marker. A role without a key gives an empty text.
  out << QStringLiteral("%1%2|%3|%4")
             .arg(QString(depth * 2, QLatin1Char(' ')))
             .arg(QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role())),
                  node->text(QAccessible::Name), node->text(QAccessible::Description));
  for (int i = 0; i < node->childCount(); ++i) {
    // An interface may return null for a child, which is left out.
    if (QAccessibleInterface* child = node->child(i)) dump(child, depth + 1, out);
  }
}

}  // namespace

QStringList accessibleTree(QWidget* root) {
  QStringList out;
  // Qt owns the interface, so it is not deleted here. `root` must have one, as dump uses it
  // unchecked.
  dump(QAccessible::queryAccessibleInterface(root), 0, out);
  return out;
}

QString accessibleName(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

}  // namespace korvex::test
