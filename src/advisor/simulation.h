#pragma once

#include <cstdint>
#include <vector>

#include "advisor/player.h"

// Whole games played by a computer player with its own dice, for the levels'
// figures: the same totals for a seed whatever the number of threads.
namespace korvex::advisor {

inline constexpr int kHistogramBin = 10;  // points per bin of the totals

struct SimulationSummary {
  int games = 0;
  double mean = 0.0;
  double sd = 0.0;  // the sample one, divided by games - 1; 0 for a single game
  // histogram[k]: the games whose total lies from 10k to 10k + 9, up to the highest total's bin.
  std::vector<int> histogram;
};

// The random source of game `game` of a simulation seeded with `seed`.
Random gameRandom(std::uint64_t seed, std::uint64_t game);

// One game from an empty card; its total, bonus included.
int playGame(const ComputerPlayer& player, Random& random);

// Games 0 .. games - 1, each from gameRandom(seed, game), shared among the threads.
SimulationSummary simulate(const ComputerPlayer& player, int games, std::uint64_t seed, int threads = 2);

}  // namespace korvex::advisor
