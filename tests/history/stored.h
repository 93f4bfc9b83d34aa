#pragma once

#include <vector>

#include "history/historystore.h"

namespace korvex::history::test {

// The summary of every game kept, oldest first, read as a list of them reads it.
std::vector<GameSummary> everySummary(HistoryStore& store);

}  // namespace korvex::history::test
