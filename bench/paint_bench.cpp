// What the player waits for, side by side with a bare Qt window of the same
// menus and size: the start to the first paint, a Roll click to the painted
// dice, and the CPU a roll costs with the animation against one without.
// Each iteration times the game window and the bare one in turn, and the
// counters give the ratios of their medians.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "barewindow.h"
#include "gamewindow.h"
#include "ui/platform/label.h"

namespace korvex {
namespace {

// Counts the paint events of every widget of the program, and those of the
// game's texts that can take the focus (its captions and "Scratch:").
class PaintCounter : public QObject {
 public:
  PaintCounter() { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int paints = 0;
  int captionPaints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    const auto* label = qobject_cast<const Label*>(watched);
    if (label != nullptr && label->focusPolicy() != Qt::NoFocus) ++captionPaints;
    return false;
  }
};

// The bare window that also shows the game's client area, its texts, buttons
// and list, as stock Qt widgets with the same places, fonts and colours: the
// least any window of stock widgets pays to show and recolour what the game
// shows. The game's shown texts that can take the focus (its captions and
// "Scratch:") are the ones recoloured.
class CardWindow : public bench::BareWindow {
 public:
  explicit CardWindow(const QWidget& content) {
    QWidget* client = centralWidget();
    for (const QObject* child : content.children()) {
      const auto* widget = qobject_cast<const QWidget*>(child);
      if (widget == nullptr || widget->isHidden()) continue;
      if (const auto* label = qobject_cast<const Label*>(widget)) {
        if (label->text().isEmpty() || label->objectName() == QStringLiteral("lblcounterv")) continue;
        auto* copy = new QLabel(label->text(), client);
        copy->setGeometry(label->geometry());
        copy->setFont(label->font());
        copy->setAlignment(label->alignment());
        copy->setWordWrap(label->wordWrap());
        QPalette colours = copy->palette();
        colours.setColor(QPalette::WindowText, label->textColor());
        copy->setPalette(colours);
        if (label->focusPolicy() != Qt::NoFocus) captions_.push_back(copy);
      } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QPushButton* copy = button->objectName() == QStringLiteral("cmdRoll") ? roll : new QPushButton(client);
        copy->setText(button->text());
        copy->setFont(button->font());
        copy->setGeometry(button->geometry());
        copy->setEnabled(button->isEnabled());
      } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        auto* copy = new QComboBox(client);
        for (int i = 0; i < list->count(); ++i) copy->addItem(list->itemText(i));
        copy->setCurrentIndex(list->currentIndex());
        copy->setGeometry(list->geometry());
      }
    }
  }
};

// Handles every pending event, paints included, until none is left.
void settle() {
  for (int pass = 0; pass < 4; ++pass) QCoreApplication::processEvents();
}

// Shows the window and returns once it has been painted.
void showPainted(QWidget& window, PaintCounter& counter) {
  const int before = counter.paints;
  window.show();
  while (counter.paints == before) QCoreApplication::processEvents();
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Sets the medians of two figures, in microseconds, and their ratio as
// counters.
void report(benchmark::State& state, const char* first, const std::vector<double>& a, const char* second,
            const std::vector<double>& b) {
  state.counters[first] = median(a) * 1e6;
  state.counters[second] = median(b) * 1e6;
  state.counters["ratio"] = median(a) / median(b);
}

double wallOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return seconds(std::chrono::steady_clock::now() - start);
}

// The bare window with the game's content in stock widgets is timed as well:
// what no window of stock widgets showing that content can go below.
void StartToFirstPaint(benchmark::State& state) {
  PaintCounter counter;
  // Fonts, styles and the bare window's faces are loaded once, before any
  // iteration; the shown game also lends its content to the third window.
  bench::GameWindow content;
  showPainted(*content.window, counter);
  {
    bench::BareWindow warmBare;
    CardWindow warmCard(*content.window->centralWidget());
    showPainted(warmBare, counter);
    showPainted(warmCard, counter);
  }
  std::vector<double> game;
  std::vector<double> bare;
  std::vector<double> card;
  for (auto _ : state) {
    bench::GameWindow gameWindow(false, false);
    game.push_back(wallOf([&] {
      gameWindow.build();
      showPainted(*gameWindow.window, counter);
    }));
    std::unique_ptr<bench::BareWindow> bareWindow;
    bare.push_back(wallOf([&] {
      bareWindow = std::make_unique<bench::BareWindow>();
      showPainted(*bareWindow, counter);
    }));
    std::unique_ptr<CardWindow> cardWindow;
    card.push_back(wallOf([&] {
      cardWindow = std::make_unique<CardWindow>(*content.window->centralWidget());
      showPainted(*cardWindow, counter);
    }));
  }
  report(state, "game_us", game, "bare_us", bare);
  state.counters["card_us"] = median(card) * 1e6;
  state.counters["card_ratio"] = median(card) / median(bare);
}
BENCHMARK(StartToFirstPaint)->Unit(benchmark::kMillisecond);

// The second roll of a turn: every die rolls, the counter goes from 1 to 2.
// The bare window with the game's content recolours as many captions as the
// game repaints on average.
void RollToPaintedDice(benchmark::State& state) {
  PaintCounter counter;
  bench::GameWindow game;
  showPainted(*game.window, counter);
  Label* rollCounter = game.window->findChild<Label*>(QStringLiteral("lblcounterv"));
  bench::BareWindow bare;
  CardWindow card(*game.window->centralWidget());
  showPainted(bare, counter);
  showPainted(card, counter);
  settle();
  const auto gameRoll = [&] {
    game.backToOneRoll();
    rollCounter->setText(QStringLiteral("1"));
    settle();
    return wallOf([&] {
      game.roll->click();
      settle();
    });
  };
  constexpr int kTrialRolls = 200;
  const int captionsBefore = counter.captionPaints;
  for (int i = 0; i < kTrialRolls; ++i) gameRoll();
  const double captionsPerRoll = static_cast<double>(counter.captionPaints - captionsBefore) / kTrialRolls;
  card.recolour = static_cast<std::size_t>(std::lround(captionsPerRoll));
  std::vector<double> gameTimes;
  std::vector<double> bareTimes;
  std::vector<double> cardTimes;
  int paints = 0;
  int rolls = 0;
  for (auto _ : state) {
    const int before = counter.paints;
    gameTimes.push_back(gameRoll());
    paints += counter.paints - before;
    ++rolls;
    for (auto [window, times] : {std::pair<bench::BareWindow*, std::vector<double>*>{&bare, &bareTimes},
                                 std::pair<bench::BareWindow*, std::vector<double>*>{&card, &cardTimes}}) {
      times->push_back(wallOf([window = window] {
        window->roll->click();
        settle();
      }));
    }
  }
  report(state, "game_us", gameTimes, "bare_us", bareTimes);
  state.counters["game_paints"] = static_cast<double>(paints) / rolls;
  state.counters["captions_repainted"] = captionsPerRoll;
  state.counters["card_us"] = median(cardTimes) * 1e6;
  state.counters["card_ratio"] = median(cardTimes) / median(bareTimes);
}
BENCHMARK(RollToPaintedDice)->Unit(benchmark::kMillisecond);

// A roll with the animation runs the sprite across the window; the CPU it
// takes is set against a roll without it. The bare window's own tumbling die,
// crossing nothing but its white background, gives the least such a sprite
// can cost.
void AnimationCpu(benchmark::State& state) {
  PaintCounter counter;
  bench::GameWindow still;
  bench::GameWindow animated(true);
  showPainted(*still.window, counter);
  showPainted(*animated.window, counter);
  QTimer* timer = animated.window->findChild<QTimer*>(QStringLiteral("Timer1"));
  bench::BareWindow bare;
  showPainted(bare, counter);
  settle();
  // The CPU a click takes until `running` is over and every paint is done.
  const auto cpuOf = [](QPushButton* button, const std::function<bool()>& running) {
    const double start = cpuSeconds();
    button->click();
    while (running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
    return cpuSeconds() - start;
  };
  const auto never = [] { return false; };
  std::vector<double> withAnimation;
  std::vector<double> without;
  std::vector<double> bareWith;
  std::vector<double> bareWithout;
  int animationPaints = 0;
  for (auto _ : state) {
    still.backToOneRoll();
    without.push_back(cpuOf(still.roll, never));
    animated.backToOneRoll();
    const int before = counter.paints;
    withAnimation.push_back(cpuOf(animated.roll, [timer] { return timer->isActive(); }));
    animationPaints = counter.paints - before;
    bare.setAnimated(false);
    bareWithout.push_back(cpuOf(bare.roll, never));
    bare.setAnimated(true);
    bareWith.push_back(cpuOf(bare.roll, [&bare] { return bare.timer->isActive(); }));
  }
  report(state, "animated_cpu_us", withAnimation, "still_cpu_us", without);
  state.counters["animation_paints"] = animationPaints;
  state.counters["bare_animated_cpu_us"] = median(bareWith) * 1e6;
  state.counters["bare_still_cpu_us"] = median(bareWithout) * 1e6;
  state.counters["bare_ratio"] = median(bareWith) / median(bareWithout);
}
BENCHMARK(AnimationCpu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace korvex
