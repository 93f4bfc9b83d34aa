// What the player waits for, side by side with a bare Qt window of the same
// menus and size: the start to the first paint, a Roll click to the painted
// dice, and the CPU a roll costs with the animation against one without.
// Each iteration times the game window and the bare one in turn, and the
// counters give the ratios of their medians.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "barewindow.h"
#include "gamewindow.h"
#include "ui/platform/label.h"

namespace korvex {
namespace {

// Counts the paint events of every widget of the program.
class PaintCounter : public QObject {
 public:
  PaintCounter() { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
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

void StartToFirstPaint(benchmark::State& state) {
  PaintCounter counter;
  {
    // Fonts, styles and the bare window's faces are loaded once, before any
    // iteration.
    bench::GameWindow warmGame;
    bench::BareWindow warmBare;
    showPainted(*warmGame.window, counter);
    showPainted(warmBare, counter);
  }
  std::vector<double> game;
  std::vector<double> bare;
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
  }
  report(state, "game_us", game, "bare_us", bare);
}
BENCHMARK(StartToFirstPaint)->Unit(benchmark::kMillisecond);

// The second roll of a turn: every die rolls, the counter goes from 1 to 2.
void RollToPaintedDice(benchmark::State& state) {
  PaintCounter counter;
  bench::GameWindow game;
  showPainted(*game.window, counter);
  Label* rollCounter = game.window->findChild<Label*>(QStringLiteral("lblcounterv"));
  bench::BareWindow bare;
  showPainted(bare, counter);
  settle();
  std::vector<double> gameTimes;
  std::vector<double> bareTimes;
  int gamePaints = 0;
  for (auto _ : state) {
    game.window->record().numrolls = 1;
    rollCounter->setText(QStringLiteral("1"));
    settle();
    const int before = counter.paints;
    gameTimes.push_back(wallOf([&] {
      game.roll->click();
      settle();
    }));
    gamePaints = counter.paints - before;
    bareTimes.push_back(wallOf([&] {
      bare.roll->click();
      settle();
    }));
  }
  report(state, "game_us", gameTimes, "bare_us", bareTimes);
  state.counters["game_paints"] = gamePaints;
}
BENCHMARK(RollToPaintedDice)->Unit(benchmark::kMillisecond);

// A roll with the animation runs the sprite across the window; the CPU it
// takes is set against a roll without it.
void AnimationCpu(benchmark::State& state) {
  PaintCounter counter;
  bench::GameWindow still;
  bench::GameWindow animated(true);
  showPainted(*still.window, counter);
  showPainted(*animated.window, counter);
  QTimer* timer = animated.window->findChild<QTimer*>(QStringLiteral("Timer1"));
  std::vector<double> withAnimation;
  std::vector<double> without;
  int animationPaints = 0;
  for (auto _ : state) {
    double start = cpuSeconds();
    still.window->record().numrolls = 1;
    still.roll->click();
    settle();
    without.push_back(cpuSeconds() - start);

    animated.window->record().numrolls = 1;
    const int before = counter.paints;
    start = cpuSeconds();
    animated.roll->click();
    while (timer->isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
    withAnimation.push_back(cpuSeconds() - start);
    animationPaints = counter.paints - before;
  }
  report(state, "animated_cpu_us", withAnimation, "still_cpu_us", without);
  state.counters["animation_paints"] = animationPaints;
}
BENCHMARK(AnimationCpu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace korvex
