/*
 * Thins a long line for drawing: the points are split into one even run for each column, and up to
 * four indices of each run are kept.
 */
#include "history/thinning.h"

#include <algorithm>
#include <numeric>

namespace korvex::history {

std::vector<std::size_t> pointsToDraw(const std::vector<double>& values, std::size_t columns) {
  std::vector<std::size_t> kept;
  // Beyond this limit every run has at least four points, so none is empty.
  if (columns == 0 || values.size() <= 4 * columns) {
    kept.resize(values.size());
    std::iota(kept.begin(), kept.end(), std::size_t{0});
    return kept;
  }
  const auto first = values.begin();
  for (std::size_t column = 0; column < columns; ++column) {
    const std::size_t from = values.size() * column / columns;
    const std::size_t to = values.size() * (column + 1) / columns;
    const auto [low, high] =
        std::minmax_element(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(to));
    std::size_t four[] = {from, static_cast<std::size_t>(low - first), static_cast<std::size_t>(high - first), to - 1};
    std::sort(std::begin(four), std::end(four));
    // One point can be both first and lowest; sorting puts its equal indices together, and one is
    // kept.
    std::unique_copy(std::begin(four), std::end(four), std::back_inserter(kept));
  }
  return kept;
}

}  // namespace korvex::history
