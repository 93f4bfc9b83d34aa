// The points a chart draws of a long line, against the line itself: every
// pixel column keeps its first, last, lowest and highest value.
#include "history/thinning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace korvex::history {
namespace {

TEST(Thinning, EachColumnKeepsItsEndsAndExtremes) {
  std::mt19937 random(5);
  std::vector<double> noisy(100'003);
  for (double& v : noisy) v = std::uniform_real_distribution<double>(0, 375)(random);
  std::vector<double> flatWithSpikes(50'000, 200.0);
  flatWithSpikes[12'345] = 375.0;
  flatWithSpikes[40'000] = 0.0;
  for (const auto& [values, columns] : {std::pair{noisy, std::size_t{1920}}, std::pair{flatWithSpikes, std::size_t{7}},
                                        std::pair{noisy, std::size_t{3}}}) {
    const std::vector<std::size_t> kept = pointsToDraw(values, columns);
    EXPECT_LE(kept.size(), 4 * columns);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end());
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), values.size() - 1);
    // Each column, worked out again here, shows the same range of values.
    for (std::size_t column = 0; column < columns; ++column) {
      const std::size_t from = values.size() * column / columns, to = values.size() * (column + 1) / columns;
      double low = 1e9, high = -1e9;
      for (const std::size_t n : kept) {
        if (n < from || n >= to) continue;
        low = std::min(low, values[n]);
        high = std::max(high, values[n]);
      }
      EXPECT_EQ(low, *std::min_element(values.begin() + from, values.begin() + to)) << column;
      EXPECT_EQ(high, *std::max_element(values.begin() + from, values.begin() + to)) << column;
    }
  }
}

TEST(Thinning, AFewPointsAreAllDrawn) {
  for (const std::size_t size : {0u, 1u, 4u, 40u}) {
    const std::vector<std::size_t> kept = pointsToDraw(std::vector<double>(size, 1.0), 10);
    ASSERT_EQ(kept.size(), size);
    for (std::size_t n = 0; n < size; ++n) EXPECT_EQ(kept[n], n);
  }
  EXPECT_EQ(pointsToDraw({1.0, 2.0, 3.0}, 0).size(), 3u);
}

}  // namespace
}  // namespace korvex::history
