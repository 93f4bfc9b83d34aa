// Speed of the hint pass and of a whole Roll command, faces read from disk.
#include <benchmark/benchmark.h>

#include "gamewindow.h"

namespace korvex {
namespace {

// With all five dice held a roll draws nothing and reads no face: what is
// left is the hint pass with its 600 pattern-test calls.
void HintPass(benchmark::State& state, std::array<int, 5> dice) {
  bench::GameWindow bench;
  const Game held = bench.heldAt(dice);
  for (auto _ : state) {
    bench.window->setPosition(held);
    bench.roll->click();
  }
}
BENCHMARK_CAPTURE(HintPass, five_equal, std::array<int, 5>{4, 4, 4, 4, 4});
BENCHMARK_CAPTURE(HintPass, full_house, std::array<int, 5>{2, 5, 2, 5, 5});
BENCHMARK_CAPTURE(HintPass, large_straight, std::array<int, 5>{3, 1, 5, 2, 4});
BENCHMARK_CAPTURE(HintPass, nothing, std::array<int, 5>{1, 1, 3, 3, 6});

// The first roll of a turn: five draws, five face files read, the hint pass.
void FirstRollOfATurn(benchmark::State& state) {
  bench::GameWindow bench;
  const Game start = bench.window->game();
  for (auto _ : state) {
    bench.window->setPosition(start);
    bench.roll->click();
  }
}
BENCHMARK(FirstRollOfATurn);

}  // namespace
}  // namespace korvex
