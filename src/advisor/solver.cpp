/*
 * Fills the table backwards, from cards with one open row to the empty card. solveTable groups the
 * filled sets by their number of rows and lets threads claim sets within a group; solveSet works
 * out one set for its possible upper sums, kLanes at a time. The threads share the table without
 * locks: each writes the entries of its own set and reads those of the group finished before.
 */
#include "advisor/solver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <memory>
#include <thread>
#include <vector>

#include "advisor/turn.h"

namespace korvex::advisor {

namespace {

constexpr int kLanes = 8;

struct Work {
  Table& table;
  const RollPoints& points;
  // Upper sums worth solving for each set of filled upper rows.
  const std::array<std::vector<int>, kUpperRows + 1>& sums;
};

void solveSet(const Work& work, Filled filled, Turn<kLanes>& turn) {
  const bool upperDone = (filled & kUpperRows) == kUpperRows;
  // Once the upper rows are all filled the bonus is settled and the sum no longer matters.
  static const std::vector<int> anySum{0};
  const auto& sums = upperDone ? anySum : work.sums[filled & kUpperRows];
  const int count = static_cast<int>(sums.size());
  for (int first = 0; first < count; first += kLanes) {
    UpperSums<kLanes> upper;
    // The last batch is padded with the last sum: ten sums make a second batch of two real lanes
    // and six copies, which are not stored below.
    for (int l = 0; l < kLanes; ++l) upper[l] = sums[static_cast<std::size_t>(std::min(first + l, count - 1))];
    const EntryValues<kLanes> entries(work.table, filled, upper);
    const auto& start = turn.solve(entries, work.points);
    for (int l = 0; l < kLanes && first + l < count; ++l) work.table.at(filled, upper[l]) = start[l];
  }
  if (upperDone) {
    // Copies the one result to each other sum, so a lookup needs no special case for a finished
    // upper section.
    for (int sum = 1; sum < work.table.sumsPerSet(); ++sum) work.table.at(filled, sum) = work.table.at(filled, 0);
  }
}

}  // namespace

std::optional<Table> solveTable(const rules::Parameters& rules, const SolveOptions& options) {
  Table table(rules);
  const RollPoints points(rules);
  std::array<std::vector<int>, kUpperRows + 1> sums;
  for (Filled upper = 0; upper <= kUpperRows; ++upper) sums[upper] = possibleUpperSums(upper, table.cap());
  const Work work{table, points, sums};

  std::array<std::vector<Filled>, kRows + 1> byCount;
  // The full card is left out: nothing is still to come there, and the table starts at zero.
  for (int set = 0; set < kAllFilled; ++set) {
    const auto filled = static_cast<Filled>(set);
    if ((filled & options.from) == options.from)
      byCount[static_cast<std::size_t>(std::popcount(filled))].push_back(filled);
  }

  const int threads = std::max(1, options.threads);
  std::vector<std::unique_ptr<Turn<kLanes>>> turns;
  turns.reserve(static_cast<std::size_t>(threads));
  // One working object per thread, kept for all groups, as solveSet changes it.
  for (int t = 0; t < threads; ++t) turns.push_back(std::make_unique<Turn<kLanes>>());

  for (int count = kRows - 1; count >= 0; --count) {
    const auto& sets = byCount[static_cast<std::size_t>(count)];
    std::atomic<std::size_t> next{0};
    const auto run = [&](int t) {
      for (std::size_t i = next++; i < sets.size() && !options.stop.stop_requested(); i = next++) {
        solveSet(work, sets[i], *turns[static_cast<std::size_t>(t)]);
      }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads && static_cast<std::size_t>(t) < sets.size(); ++t) helpers.emplace_back(run, t);
    run(0);
    // Joining ends the group before the next reads it: cards with 11 rows filled need those with
    // 12.
    for (auto& helper : helpers) helper.join();
    // A stop may have left sets unsolved, so the whole table is dropped.
    if (options.stop.stop_requested()) return std::nullopt;
  }
  return table;
}

}  // namespace korvex::advisor
