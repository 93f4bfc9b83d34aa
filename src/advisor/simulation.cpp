/*
 * Plays many independent games and sums up their totals. simulate hands out game numbers from a
 * shared counter, and each thread seeds a game by its number, plays it and adds the total to a
 * tally of its own. The tallies are merged after the threads are joined, so they need no lock.
 */
#include "advisor/simulation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

namespace korvex::advisor {

// A seed_seq keeps 32 bits of each value, so both numbers are split in halves to let all their
// bits count.
Random gameRandom(std::uint64_t seed, std::uint64_t game) {
  // seed_seq's mixing is fixed by the standard, so a seed means the same games everywhere.
  std::seed_seq words{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                      static_cast<std::uint32_t>(game), static_cast<std::uint32_t>(game >> 32)};
  return Random(words);
}

int playGame(const ComputerPlayer& player, Random& random) {
  ComputerCard card;
  // Each turn fills one row, so kRows turns fill the card.
  for (int turn = 0; turn < kRows; ++turn) player.takeTurn(card, random);
  return rules::grandTotal(card.points, player.advisor().rules());
}

namespace {

// Whole numbers only, so the threads' shares add up to the same figures in any order.
struct Tally {
  std::int64_t games = 0;
  std::int64_t sum = 0;
  std::int64_t squares = 0;
  std::vector<int> histogram;

  void add(int total) {
    ++games;
    sum += total;
    squares += static_cast<std::int64_t>(total) * total;
    const auto bin = static_cast<std::size_t>(total / kHistogramBin);
    if (histogram.size() <= bin) histogram.resize(bin + 1, 0);
    ++histogram[bin];
  }

  void add(const Tally& other) {
    games += other.games;
    sum += other.sum;
    squares += other.squares;
    if (histogram.size() < other.histogram.size()) histogram.resize(other.histogram.size(), 0);
    for (std::size_t bin = 0; bin < other.histogram.size(); ++bin) histogram[bin] += other.histogram[bin];
  }
};

}  // namespace

SimulationSummary simulate(const ComputerPlayer& player, int games, std::uint64_t seed, int threads) {
  // At least one tally, even for no games, since the calling thread works on the first; no more
  // threads than games.
  const int count = std::max(1, std::min(threads, games));
  std::vector<Tally> tallies(static_cast<std::size_t>(count));
  std::atomic<int> next{0};
  const auto run = [&](Tally& tally) {
    // The increment is atomic, so each game number goes to one thread.
    for (int game = next++; game < games; game = next++) {
      Random random = gameRandom(seed, static_cast<std::uint64_t>(game));
      tally.add(playGame(player, random));
    }
  };
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < tallies.size(); ++t) helpers.emplace_back(run, std::ref(tallies[t]));
  run(tallies.front());
  for (auto& helper : helpers) helper.join();

  Tally all;
  for (const auto& tally : tallies) all.add(tally);
  SimulationSummary summary;
  summary.games = static_cast<int>(all.games);
  summary.histogram = std::move(all.histogram);
  if (all.games == 0) return summary;
  const auto n = static_cast<double>(all.games);
  summary.mean = static_cast<double>(all.sum) / n;
  if (all.games > 1) {
    // The squared deviations from the mean, summed: totals 200 and 220 give 88400 - 420 * 210 =
    // 200, and a deviation of about 14.1. Rounding can take equal totals slightly below zero,
    // which the square root must not see.
    const double spread = static_cast<double>(all.squares) - static_cast<double>(all.sum) * summary.mean;
    summary.sd = std::sqrt(std::max(0.0, spread) / (n - 1));
  }
  return summary;
}

}  // namespace korvex::advisor
