#pragma once

#include <cstddef>
#include <vector>

namespace korvex::history {

// The points of a line over x = 1 .. n worth drawing on a chart `columns`
// pixels wide: of each column's share of them the first, the lowest, the
// highest and the last, so that the line looks as it would with every
// point. Their indices, in order; every index when there are few.
std::vector<std::size_t> pointsToDraw(const std::vector<double>& values, std::size_t columns);

}  // namespace korvex::history
