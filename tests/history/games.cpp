/*
 * Plays out a game from the caller's random generator and writes it down as a record whose points,
 * total and bonus agree with its dice, by calling the rules functions for each. Failed comparisons
 * print such records as JSON.
 */
#include "games.h"

#include <algorithm>

#include "history/recordjson.h"

namespace korvex::history {

void PrintTo(const GameRecord& game, std::ostream* out) { *out << toJson(game); }

}  // namespace korvex::history

namespace korvex::history::test {

GameRecord randomGame(std::mt19937& random, int turns, const std::string& id, const std::string& started) {
  std::uniform_int_distribution<int> face(1, 6);
  std::uniform_int_distribution<int> coin(0, 1);
  GameRecord game{.id = id, .started = started};
  std::vector<Row> open;
  for (int row = 0; row < kRows; ++row) open.push_back(static_cast<Row>(row));
  // Turn n takes open[n], so no row is entered twice; `turns` must not exceed kRows.
  std::shuffle(open.begin(), open.end(), random);
  rules::Card card{};
  for (int n = 0; n < turns; ++n) {
    Turn turn;
    const int rolls = std::uniform_int_distribution<int>(1, 3)(random);
    rules::Dice dice{};
    for (int r = 0; r < rolls; ++r) {
      Held held{};
      for (std::size_t die = 0; die < 5; ++die) {
        // The first roll holds nothing. Later a held die keeps its face, so each hold fits the
        // rolls on either side of it.
        held[die] = r > 0 && coin(random) == 1;
        if (!held[die]) dice[die] = face(random);
      }
      if (r > 0) turn.holds.push_back(held);
      turn.rolls.push_back(dice);
    }
    const Row row = open[static_cast<std::size_t>(n)];
    turn.entry = row;
    turn.points = rules::points(row, rules::countFaces(dice));
    // Scratches are drawn only where the points are 0 anyway, so the flag never alters the score.
    turn.scratch = turn.points == 0 && coin(random) == 1;
    card[row] = turn.points;
    game.turns.push_back(turn);
  }
  game.total = rules::grandTotal(card);
  game.bonus = rules::bonus(rules::upperSum(card));
  game.finished = turns == kRows;
  if (game.finished) game.ended = started;
  // Up to three computer players, named as a player may name them.
  static const char* const kNames[] = {"Ada", "Zoë \"the bold\"", "Ben, 2nd", "Cleo:x"};
  static const char* const kLevels[] = {"beginner", "casual", "good", "perfect"};
  std::uniform_int_distribution<int> pick(0, 3);
  std::uniform_int_distribution<int> total(0, 375);
  for (int seat = pick(random); seat > 0; --seat) {
    game.opponents.push_back({kNames[pick(random)], kLevels[pick(random)], total(random)});
  }
  return game;
}

}  // namespace korvex::history::test
