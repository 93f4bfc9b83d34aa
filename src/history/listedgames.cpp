/*
 * Finds a row's game through its page, keeping the pages ordered by last use so that the longest
 * unused goes first.
 */
#include "history/listedgames.h"

#include <algorithm>
#include <utility>

namespace korvex::history {

ListedGames::ListedGames(std::vector<GameKey> keys, Read read) : keys_(std::move(keys)), read_(std::move(read)) {}

const std::optional<GameSummary>& ListedGames::at(std::size_t row) {
  const std::size_t number = row / kPageRows;
  auto page = std::find_if(pages_.begin(), pages_.end(), [number](const Page& p) { return p.number == number; });
  if (page != pages_.end()) {
    // Relinks the page without copying it, so the return finds it in front either way.
    pages_.splice(pages_.begin(), pages_, page);
  } else {
    const std::size_t first = number * kPageRows;
    // The last page may be short: with 100 keys, row 70 is on page 1, which starts at 64 and takes
    // 36.
    const std::span<const GameKey> keys(keys_.data() + first, std::min(kPageRows, keys_.size() - first));
    pages_.push_front({number, read_(keys)});
    if (pages_.size() > kPagesHeld) pages_.pop_back();
  }
  return pages_.front().games[row - number * kPageRows];
}

}  // namespace korvex::history
