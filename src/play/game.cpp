#include "play/game.h"

#include <algorithm>

namespace korvex {

namespace {

// A command from another seat may carry anything: what is out of range
// would read or write past the game's arrays.
bool isFace(int face) { return face >= 1 && face <= 6; }
bool isRow(Row row) { return row >= 0 && row < kRows; }

}  // namespace

std::vector<GameEvent> Game::apply(const Command& command) {
  switch (command.kind) {
    case Command::Kind::kNewGame: {
      // A new game keeps the faces of the last: the dice show them until rolled.
      const std::array<int, 5> faces = dice_;
      *this = Game();
      dice_ = faces;
      return {event({.kind = GameEvent::Kind::kNewGame})};
    }
    case Command::Kind::kRoll:
      return canRoll() && std::all_of(command.faces.begin(), command.faces.end(), isFace) ? roll(command.faces)
                                                                                          : std::vector<GameEvent>{};
    case Command::Kind::kToggleHold:
      return canHold() && command.die >= 1 && command.die <= 5 ? toggleHold(command.die) : std::vector<GameEvent>{};
    case Command::Kind::kEnter: {
      if (!isRow(command.row) || rolls_ == 0 || filled(command.row)) return {};
      const rules::FaceCounts counts = rules::countFaces(dice_);
      if (!rules::qualifies(command.row, counts)) return {};
      return enter(command.row, rules::worth(command.row, counts), false);
    }
    case Command::Kind::kScratch:
      return !isRow(command.row) || filled(command.row) || over_ ? std::vector<GameEvent>{}
                                                                 : enter(command.row, 0, true);
  }
  return {};
}

std::vector<GameEvent> Game::roll(const rules::Dice& faces) {
  // `enter` leaves the old holds in place; clearing them here gives all five dice new faces on a
  // turn's first roll.
  if (rolls_ == 0) held_.fill(false);
  for (std::size_t die = 0; die < dice_.size(); ++die) {
    if (!held_[die]) dice_[die] = faces[die];
  }
  ++rolls_;
  counterShown_ = true;
  // The hold buttons show "roll" while the first holds are chosen and "hold"
  // once no roll is left.
  if (rolls_ == 1) signHold_.fill(false);
  // Only the signs change here; `held_` keeps the holds that this roll used.
  if (rolls_ == kMaxRolls) signHold_.fill(true);
  markHints();
  return {event({.kind = GameEvent::Kind::kRoll})};
}

void Game::markHints() {
  const rules::FaceCounts counts = rules::countFaces(dice_);
  for (int row = 0; row < kRows; ++row) {
    const Row r = static_cast<Row>(row);
    hints_[r] = !filled(r) && rules::qualifies(r, counts) && rules::hinted(r, counts);
  }
}

namespace {

// The points five dice can score in each row, a scratch's 0 among them.
const std::array<std::array<bool, 64>, kRows>& possiblePoints() {
  static const auto possible = [] {
    std::array<std::array<bool, 64>, kRows> made{};
    for (int n = 0; n < 6 * 6 * 6 * 6 * 6; ++n) {
      rules::Dice dice{};
      for (int die = 0, rest = n; die < 5; ++die, rest /= 6) dice[static_cast<std::size_t>(die)] = 1 + rest % 6;
      const rules::FaceCounts counts = rules::countFaces(dice);
      for (int row = 0; row < kRows; ++row) {
        made[static_cast<std::size_t>(row)][static_cast<std::size_t>(rules::points(static_cast<Row>(row), counts))] =
            true;
      }
      for (auto& row : made) row[0] = true;
    }
    return made;
  }();
  return possible;
}

// Whether a game can show the view: every figure in its range, each entry
// one the dice can score in its row, and the totals those of the card.
bool reachable(const GameView& view) {
  const bool entered = std::any_of(view.filled.begin(), view.filled.end(), [](bool f) { return f; });
  const bool full = std::all_of(view.filled.begin(), view.filled.end(), [](bool f) { return f; });
  const bool anyHeld = std::any_of(view.held.begin(), view.held.end(), [](bool h) { return h; });
  // Before the first roll of a game the dice show the last game's faces,
  // or none at all, also after a scratch.
  const bool unrolled = view.rolls == 0 && !entered;
  const bool diceShown =
      std::all_of(view.dice.begin(), view.dice.end(), isFace) ||
      (view.rolls == 0 && std::all_of(view.dice.begin(), view.dice.end(), [](int f) { return f == 0; }));
  if (view.rolls < 0 || view.rolls > Game::kMaxRolls || !diceShown || view.over != full || (full && view.rolls > 0) ||
      (unrolled && anyHeld)) {
    return false;
  }
  for (std::size_t row = 0; row < kRows; ++row) {
    const int points = view.card[row];
    const bool possible = view.filled[row]
                              ? points >= 0 && points < 64 && possiblePoints()[row][static_cast<std::size_t>(points)]
                              : points == 0;
    if (!possible) return false;
  }
  return view.upperSum == rules::upperSum(view.card) && view.total == rules::grandTotal(view.card);
}

}  // namespace

std::optional<Game> Game::resumed(const GameView& view) {
  if (!reachable(view)) return std::nullopt;
  Game game;
  for (std::size_t row = 0; row < game.card_.size(); ++row) {
    if (view.filled[row]) game.card_[row] = view.card[row];
  }
  game.dice_ = view.dice;
  game.held_ = view.held;
  game.rolls_ = view.rolls;
  game.over_ = view.over;
  const bool entered = std::any_of(view.filled.begin(), view.filled.end(), [](bool f) { return f; });
  game.counterShown_ = game.rolls_ > 0 || entered;
  // The signs follow the holds while holds are taken; they show "hold" once a
  // turn has ended or no roll is left, and "roll" before the game's first roll.
  const bool holdsTaken = game.rolls_ > 0 && game.rolls_ < kMaxRolls;
  game.signHold_ = holdsTaken ? game.held_ : Held{};
  if (!holdsTaken && game.counterShown_) game.signHold_.fill(true);
  if (game.rolls_ > 0) game.markHints();
  return game;
}

std::vector<GameEvent> Game::toggleHold(int die) {
  const std::size_t i = index(die);
  // The sign is flipped and the hold copied from it. The two agree whenever holds are allowed,
  // since the first roll clears both.
  signHold_[i] = !signHold_[i];
  held_[i] = signHold_[i];
  return {event({.kind = GameEvent::Kind::kHold, .die = die})};
}

// The end of a turn keeps the dice and their hold states: the next roll
// starts the turn afresh.
std::vector<GameEvent> Game::enter(Row row, int points, bool scratch) {
  card_[row] = points;
  rolls_ = 0;
  counterShown_ = true;
  hints_.fill(false);
  signHold_.fill(true);
  std::vector<GameEvent> events{
      event({.kind = GameEvent::Kind::kEntry, .row = row, .points = points, .scratch = scratch})};
  // A scratched row holds 0 and counts as filled. The entry event was built before `over_` is set,
  // so its view still shows a running game; only the game-over event's view shows the end.
  if (std::all_of(card_.begin(), card_.end(), [](const std::optional<int>& e) { return e.has_value(); })) {
    over_ = true;
    events.push_back(event({.kind = GameEvent::Kind::kGameOver}));
  }
  return events;
}

rules::Card Game::card() const {
  rules::Card card{};
  for (std::size_t row = 0; row < card_.size(); ++row) card[row] = card_[row].value_or(0);
  return card;
}

int Game::total() const { return rules::grandTotal(card()); }

std::optional<int> Game::shownBonus() const {
  const int bonus = rules::bonus(rules::upperSum(card()));
  if (bonus > 0 || over_) return bonus;
  return std::nullopt;
}

std::optional<int> Game::shownTotal() const {
  if (std::none_of(card_.begin(), card_.end(), [](const std::optional<int>& e) { return e.has_value(); })) {
    return std::nullopt;
  }
  return total();
}

GameView Game::view() const {
  GameView v;
  const rules::Card values = card();
  for (std::size_t row = 0; row < card_.size(); ++row) v.filled[row] = card_[row].has_value();
  v.card = values;
  v.upperSum = rules::upperSum(values);
  v.total = rules::grandTotal(values);
  v.rolls = rolls_;
  v.dice = dice_;
  v.held = held_;
  v.over = over_;
  return v;
}

GameEvent Game::event(GameEvent event) const {
  event.view = view();
  event.turn = turnOf(event.kind, event.view);
  return event;
}

int turnOf(GameEvent::Kind kind, const GameView& view) {
  const auto filled = static_cast<int>(std::count(view.filled.begin(), view.filled.end(), true));
  const bool ended = kind == GameEvent::Kind::kEntry || kind == GameEvent::Kind::kGameOver;
  // With 4 rows filled, a roll belongs to turn 5, while the entry that filled the fourth row
  // belongs to turn 4. The cap keeps a full card at 13 instead of 14.
  return ended ? filled : std::min(filled + 1, static_cast<int>(kRows));
}

}  // namespace korvex
