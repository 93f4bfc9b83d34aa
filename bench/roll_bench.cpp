// Speed of the hint pass and of a whole Roll command, faces read from disk.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include "game/frmPlay.h"
#include "ui/platform/services.h"

namespace korvex {
namespace {

class QuietServices : public Services {
 public:
  QString inputBox(QWidget*, const QString&, const QString&) override { return {}; }
  int messageBox(QWidget*, const QString&, int, const QString&) override { return kOk; }
  int sndPlaySoundA(const std::string&, std::uint32_t) override { return 1; }
  void showHelp(QWidget*, const QString&, int, int) override {}
};

// A game window in an empty folder, with sound and animation switched off so
// that only the game's own work is measured.
struct Bench {
  QuietServices services;
  Runtime runtime;
  QTemporaryDir cwd;
  std::unique_ptr<frmPlay> window;
  QPushButton* roll = nullptr;

  Bench() {
    QDir::setCurrent(cwd.path());
    runtime.programDir = QStringLiteral(KORVEX_RUNTIME_DIR);
    runtime.services = &services;
    window = std::make_unique<frmPlay>(runtime);
    for (const char* option : {"mnuOptionsItem_0", "mnuOptionsItem_1"}) {
      window->findChild<QAction*>(QString::fromLatin1(option))->trigger();
    }
    roll = window->findChild<QPushButton*>(QStringLiteral("cmdRoll"));
  }
  void setDice(const std::array<int, 5>& dice) {
    StateRecord& s = window->record();
    std::int16_t* values[5] = {&s.roll1, &s.roll2, &s.roll3, &s.roll4, &s.roll5};
    for (int i = 0; i < 5; ++i) *values[i] = static_cast<std::int16_t>(dice[static_cast<std::size_t>(i)]);
    s.var1 = s.var2 = s.var3 = s.var4 = s.var5 = "Hold";
  }
};

// With all five dice held a roll draws nothing and reads no face: what is
// left is the hint pass with its 600 pattern-test calls.
void HintPass(benchmark::State& state, std::array<int, 5> dice) {
  Bench bench;
  bench.setDice(dice);
  for (auto _ : state) {
    bench.window->record().numrolls = 1;
    bench.roll->click();
  }
}
BENCHMARK_CAPTURE(HintPass, five_equal, std::array<int, 5>{4, 4, 4, 4, 4});
BENCHMARK_CAPTURE(HintPass, full_house, std::array<int, 5>{2, 5, 2, 5, 5});
BENCHMARK_CAPTURE(HintPass, large_straight, std::array<int, 5>{3, 1, 5, 2, 4});
BENCHMARK_CAPTURE(HintPass, nothing, std::array<int, 5>{1, 1, 3, 3, 6});

// The first roll of a turn: five draws, five face files read, the hint pass.
void FirstRollOfATurn(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    bench.window->record().numrolls = 0;
    bench.roll->click();
  }
}
BENCHMARK(FirstRollOfATurn);

}  // namespace
}  // namespace korvex

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
