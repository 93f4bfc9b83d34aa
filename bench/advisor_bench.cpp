// The advisor's costs: a whole solve, one position's advice, a computer player's
// choice and games, reading the cached table.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "advisor/advisor.h"
#include "advisor/player.h"
#include "advisor/simulation.h"
#include "advisor/solver.h"
#include "advisor/tablecache.h"

namespace {

using namespace korvex;
using namespace korvex::advisor;

const Advisor& solved() {
  static const Advisor advisor(*solveTable(rules::kGameRules));
  return advisor;
}

void BM_SolveWholeTable(benchmark::State& state) {
  SolveOptions options;
  options.threads = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(solveTable(rules::kGameRules, options));
}
BENCHMARK(BM_SolveWholeTable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Mid-game, both upper and lower rows open, so every kind of option is priced.
void BM_Advice(benchmark::State& state) {
  const auto& advisor = solved();
  Position position;
  position.filled = rowBit(kAces) | rowBit(kFours) | rowBit(kFullHouse) | rowBit(kChance);
  position.upperSum = 15;
  position.rolls = static_cast<int>(state.range(0));
  position.dice = {2, 5, 5, 3, 6};
  for (auto _ : state) benchmark::DoNotOptimize(advisor.options(position));
}
BENCHMARK(BM_Advice)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// A whole query as the command and the analysis make it, value and options, each
// on another turn start than the last, so nothing of an earlier query helps.
void BM_QueryNewTurn(benchmark::State& state) {
  const auto& advisor = solved();
  Position position;
  position.filled = rowBit(kAces) | rowBit(kFours) | rowBit(kFullHouse) | rowBit(kChance);
  position.rolls = static_cast<int>(state.range(0));
  position.dice = {2, 5, 5, 3, 6};
  for (auto _ : state) {
    position.upperSum = position.upperSum == 15 ? 16 : 15;
    benchmark::DoNotOptimize(advisor.value(position));
    benchmark::DoNotOptimize(advisor.options(position));
  }
}
BENCHMARK(BM_QueryNewTurn)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// One computer player's choice after a roll of a new turn, the worst case: its
// solve is not shared with an earlier roll of the same turn.
void BM_ComputerPlayerChoice(benchmark::State& state) {
  const ComputerPlayer player(solved(), static_cast<Level>(state.range(0)));
  Random random(1);
  Position position;
  position.filled = rowBit(kAces) | rowBit(kFours) | rowBit(kFullHouse) | rowBit(kChance);
  position.rolls = 1;
  position.dice = {2, 5, 5, 3, 6};
  for (auto _ : state) {
    position.upperSum = position.upperSum == 15 ? 16 : 15;
    benchmark::DoNotOptimize(player.choose(position, random));
  }
  state.SetLabel(std::string(levelInfo(static_cast<Level>(state.range(0))).id));
}
BENCHMARK(BM_ComputerPlayerChoice)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A whole computer turn, up to three rolls and choices, on the cards of games
// played on: the opponents' window plays one for each of up to three players
// after the player's entry, on the window's thread.
void BM_ComputerTurn(benchmark::State& state) {
  const ComputerPlayer player(solved(), static_cast<Level>(state.range(0)));
  Random random(2);
  ComputerCard card;
  for (auto _ : state) {
    if (card.filled == kAllFilled) card = {};
    benchmark::DoNotOptimize(player.takeTurn(card, random));
  }
  state.SetLabel(std::string(levelInfo(static_cast<Level>(state.range(0))).id));
}
BENCHMARK(BM_ComputerTurn)->DenseRange(0, 3, 3)->Unit(benchmark::kMicrosecond);

// kor-vex-advisor --simulate perfect --games 100000 on both cores, less reading the table.
void BM_SimulatePerfect(benchmark::State& state) {
  const ComputerPlayer player(solved(), Level::kPerfect);
  for (auto _ : state) benchmark::DoNotOptimize(simulate(player, static_cast<int>(state.range(0)), 1, 2));
}
BENCHMARK(BM_SimulatePerfect)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_LoadCachedTable(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "korvex-advisor-bench" / tableFileName(rules::kGameRules);
  saveTable(solved().table(), file);
  for (auto _ : state) benchmark::DoNotOptimize(loadTable(file, rules::kGameRules));
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_LoadCachedTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
