// A start of the game to its first paint beside a bare window's, in
// instructions counted by callgrind over the whole program and all its
// threads, and in the shared objects each program loads.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "callgrind.h"

namespace {

const std::string kGame = KORVEX_RUNTIME_DIR "/korvex_firstpaint game";
const std::string kBare = KORVEX_RUNTIME_DIR "/korvex_barepaint";

// The shared objects the program initialises from its start to its end, the
// program itself included.
int sharedObjects(const std::string& command) {
  const std::string run = "LD_DEBUG=libs " + command + " 2>&1 >/dev/null | grep -c 'calling init:'";
  FILE* out = ::popen(run.c_str(), "r");
  if (out == nullptr) return 0;
  int count = 0;
  if (std::fscanf(out, "%d", &count) != 1) count = 0;
  ::pclose(out);
  return count;
}

void StartInstructions(benchmark::State& state) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (auto _ : state) {
    const auto game = static_cast<double>(korvex::bench::instructionsOf(kGame));
    const auto bare = static_cast<double>(korvex::bench::instructionsOf(kBare));
    if (game == 0 || bare == 0) {
      state.SkipWithError("the programs do not run under callgrind");
      return;
    }
    state.counters["game_Minstr"] = game / 1e6;
    state.counters["bare_Minstr"] = bare / 1e6;
    state.counters["ratio"] = game / bare;
  }
  state.counters["game_objects"] = sharedObjects(kGame);
  state.counters["bare_objects"] = sharedObjects(kBare);
}
BENCHMARK(StartInstructions)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
