#pragma once

#include <optional>
#include <stop_token>

#include "advisor/table.h"

namespace korvex::advisor {

struct SolveOptions {
  int threads = 2;
  // Solve only the cards that grow from this one (everything from an empty card by default).
  Filled from = kNoneFilled;
  // Checked between filled sets; a stopped solve returns nothing.
  std::stop_token stop;
};

// Works every turn start backwards from the full card. Each set of filled rows
// needs only sets with one more row filled, so the sets with the same number of
// filled rows are shared among the threads.
std::optional<Table> solveTable(const rules::Parameters& rules, const SolveOptions& options = {});

}  // namespace korvex::advisor
