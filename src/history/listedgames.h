#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <span>
#include <vector>

#include "history/historystore.h"
#include "history/summary.h"

namespace korvex::history {

// The games of a list, by their keys in the order shown, read a page at a
// time as they are shown: of a long history only the pages last shown are
// held.
class ListedGames {
 public:
  using Read = std::function<std::vector<std::optional<GameSummary>>(std::span<const GameKey>)>;

  static constexpr std::size_t kPageRows = 64;
  static constexpr std::size_t kPagesHeld = 8;

  ListedGames(std::vector<GameKey> keys, Read read);

  std::size_t size() const { return keys_.size(); }
  // The game at `row`, none when it is no longer kept; valid until the next call.
  const std::optional<GameSummary>& at(std::size_t row);

 private:
  struct Page {
    std::size_t number;
    std::vector<std::optional<GameSummary>> games;
  };

  std::vector<GameKey> keys_;
  Read read_;
  std::list<Page> pages_;  // the last shown first
};

}  // namespace korvex::history
