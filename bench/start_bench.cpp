// The program the player runs, started as the player starts it the first
// time, to its first paint beside a bare window's: instructions counted by
// callgrind on the window's thread and over all threads, and the shared
// objects each program loads. And the opening of an existing history, which
// the game leaves until after its first paint.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "callgrind.h"

namespace {

namespace fs = std::filesystem;

const std::string kGame = KORVEX_RUNTIME_DIR "/kor-vex";
const std::string kBare = KORVEX_RUNTIME_DIR "/korvex_barepaint";

// An empty home of its own, with its data, settings, cache and run-time
// folders, started in the game's data folder as the launcher starts it.
void startAfresh() {
  const fs::path home = fs::temp_directory_path() / "korvex-start-bench";
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(home);
  const fs::path data = home / "data";
  for (const fs::path& folder : {data / "kor-vex", home / "config", home / "cache", home / "runtime"}) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
  }
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
  fs::current_path(data / "kor-vex");
}

// The shared objects the program initialises from its start to its end, the
// program itself included.
int sharedObjects(const std::string& command) {
  startAfresh();
  const std::string run = "LD_DEBUG=libs " + command + " 2>&1 >/dev/null | grep -c 'calling init:'";
  FILE* out = ::popen(run.c_str(), "r");
  if (out == nullptr) return 0;
  int count = 0;
  if (std::fscanf(out, "%d", &count) != 1) count = 0;
  ::pclose(out);
  return count;
}

std::vector<std::uint64_t> threadsOf(const std::string& command) {
  startAfresh();
  return korvex::bench::instructionsByThread(command);
}

double millions(const std::vector<std::uint64_t>& counts) {
  return static_cast<double>(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0})) / 1e6;
}

// Both quit at their first paint, the game by the variable it reads for it.
void StartInstructions(benchmark::State& state) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("KORVEX_QUIT_AT_FIRST_PAINT", "1", 1);
  for (auto _ : state) {
    const std::vector<std::uint64_t> game = threadsOf(kGame);
    const std::vector<std::uint64_t> bare = threadsOf(kBare);
    if (game.empty() || bare.empty()) {
      state.SkipWithError("the programs do not run under callgrind");
      return;
    }
    state.counters["game_Minstr"] = millions(game);
    state.counters["bare_Minstr"] = millions(bare);
    state.counters["ratio"] = millions(game) / millions(bare);
    state.counters["game_main_Minstr"] = millions({game.front()});
    state.counters["bare_main_Minstr"] = millions({bare.front()});
    state.counters["main_ratio"] = millions({game.front()}) / millions({bare.front()});
    state.counters["game_threads"] = static_cast<double>(game.size());
    state.counters["bare_threads"] = static_cast<double>(bare.size());
  }
  state.counters["game_objects"] = sharedObjects(kGame);
  state.counters["bare_objects"] = sharedObjects(kBare);
}
BENCHMARK(StartInstructions)->Iterations(1)->Unit(benchmark::kSecond);

// Counted in the program's export, which opens the history as the game does
// on its thread: around the store's opening alone, and with the loading of
// the history's module, Qt SQL and SQLite before it. The first export makes
// the history.
void HistoryOpenInstructions(benchmark::State& state) {
  const std::string exportAll = kGame + " --export-history /dev/null";
  const std::string opening = "--toggle-collect='korvex::history::HistoryStore::HistoryStore*'";
  startAfresh();
  if (std::system((exportAll + " 2>/dev/null").c_str()) != 0) {
    state.SkipWithError("the program cannot make a history");
    return;
  }
  for (auto _ : state) {
    const std::vector<std::uint64_t> store = korvex::bench::instructionsByThread(exportAll, opening);
    const std::vector<std::uint64_t> withModule =
        korvex::bench::instructionsByThread(exportAll, opening + " --toggle-collect='korvex::history::database*'");
    if (store.empty() || withModule.empty()) {
      state.SkipWithError("the program does not run under callgrind");
      return;
    }
    state.counters["open_Minstr"] = millions(store);
    state.counters["with_module_Minstr"] = millions(withModule);
  }
}
BENCHMARK(HistoryOpenInstructions)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
