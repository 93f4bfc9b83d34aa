// kor-vex-advisor's cost per input line, counted by callgrind: the whole
// command on many lines, less the same command on none (reading the table).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "advisor/advisor.h"
#include "callgrind.h"

namespace {

namespace fs = std::filesystem;
using namespace korvex;
using namespace korvex::advisor;

constexpr int kLines = 2000;

// A card as games leave it: open rows at random, the upper sum the filled
// upper rows can make, then the dice. With `rolls` 1 to 3 every line has that
// many rolls, with 0 each line has 0 to 3 at random.
std::string positions(int rolls) {
  std::mt19937 random(29);
  std::string text;
  for (int line = 0; line < kLines; ++line) {
    Filled filled = kAllFilled;
    while (filled == kAllFilled) filled = static_cast<Filled>(random() & kAllFilled);
    int upper = 0;
    std::string open;
    for (int row = 0; row < kRows; ++row) {
      const bool filledRow = isFilled(filled, static_cast<Row>(row));
      open += filledRow ? '0' : '1';
      if (filledRow && row < 6) upper += (row + 1) * static_cast<int>(random() % 6);
    }
    const int taken = rolls > 0 ? rolls : static_cast<int>(random() % 4);
    text += open + ' ' + std::to_string(upper) + ' ' + std::to_string(taken);
    for (int die = 0; die < kDice; ++die) text += ' ' + std::to_string(random() % 6 + 1);
    text += '\n';
  }
  return text;
}

std::string command(const fs::path& folder, const std::string& input) {
  const fs::path in = folder / "in";
  std::ofstream(in) << input;
  return KORVEX_RUNTIME_DIR "/kor-vex-advisor --cache-dir " + (folder / "cache").string() + " < " + in.string();
}

std::uint64_t instructionsFor(const fs::path& folder, const std::string& input) {
  return bench::instructionsOf(command(folder, input));
}

// Arg 0: lines of mixed rolls; 1: every line a new turn after its first roll.
void BM_CommandInstructionsPerLine(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "korvex-advisor-command-bench";
  fs::create_directories(folder);
  // Solves and keeps the table once, outside callgrind.
  if (std::system(command(folder, "").c_str()) != 0) state.SkipWithError("the command does not run");
  for (auto _ : state) {
    const auto none = static_cast<double>(instructionsFor(folder, ""));
    const auto many = static_cast<double>(instructionsFor(folder, positions(static_cast<int>(state.range(0)))));
    if (none == 0 || many == 0) {
      state.SkipWithError("the command does not run under callgrind");
      break;
    }
    state.counters["instr_per_line"] = (many - none) / kLines;
  }
  state.SetLabel(state.range(0) == 0 ? "mixed rolls" : "new turn, first roll");
  fs::remove_all(folder);
}
BENCHMARK(BM_CommandInstructionsPerLine)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
