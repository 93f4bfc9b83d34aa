/*
 * Asks the store for its list of games, then for their summaries, and drops any that come back
 * empty.
 */
#include "stored.h"

#include <optional>

namespace korvex::history::test {

std::vector<GameSummary> everySummary(HistoryStore& store) {
  std::vector<GameSummary> every;
  for (std::optional<GameSummary>& g : store.summaries(store.listed(Period::kAll, {}, GameOrder::kStarted, false))) {
    if (g) every.push_back(std::move(*g));
  }
  return every;
}

}  // namespace korvex::history::test
