// The game value played through commands alone, with no window: its rules of
// a turn, and whole games compared step by step with what the window showed.
#include "play/game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "shown.h"

namespace korvex {
namespace {

using Kind = GameEvent::Kind;

// Keeps just the kinds, in the order reported, so a test can compare the events of a command
// without spelling out their dice, points and views.
std::vector<Kind> kinds(const std::vector<GameEvent>& events) {
  std::vector<Kind> out;
  for (const GameEvent& e : events) out.push_back(e.kind);
  return out;
}

// Plays one whole turn and the first roll of the next. A refused command shows itself by an empty
// list of events, which is what the checks with a reason text look for.
TEST(Game, ATurnRollsHoldsAndEnters) {
  Game game;
  EXPECT_EQ(kinds(game.apply(Command::newGame())), std::vector<Kind>{Kind::kNewGame});
  EXPECT_TRUE(game.apply(Command::enter(kAces)).empty()) << "an entry before the first roll";
  EXPECT_TRUE(game.apply(Command::toggleHold(1)).empty()) << "a hold before the first roll";

  game.apply(Command::roll({3, 3, 3, 5, 5}));
  // Three 3s and two 5s make a full house and score in Threes, hold no 1, and sum to 19, which is
  // above 17.
  EXPECT_TRUE(game.hinted(kFullHouse));
  EXPECT_TRUE(game.hinted(kThrees));
  EXPECT_FALSE(game.hinted(kAces));
  EXPECT_TRUE(game.hinted(kChance)) << "a sum above 17";
  // Dice are numbered from 1 in commands but stored from 0, so holding die 4 sets held[3].
  const std::vector<GameEvent> held = game.apply(Command::toggleHold(4));
  ASSERT_EQ(held.size(), 1U);
  EXPECT_EQ(held[0].die, 4);
  EXPECT_EQ(held[0].view.held, (Held{false, false, false, true, false}));

  // A roll names five faces, but a held die ignores its own: die 4 is offered a 6 and keeps its 5,
  // giving 1 1 1 5 6.
  game.apply(Command::roll({1, 1, 1, 6, 6}));
  EXPECT_EQ(game.view().dice, (std::array<int, 5>{1, 1, 1, 5, 6}));
  game.apply(Command::roll({2, 2, 2, 1, 4}));
  EXPECT_FALSE(game.canRoll());
  EXPECT_TRUE(game.apply(Command::roll({1, 1, 1, 1, 1})).empty()) << "a fourth roll";
  EXPECT_TRUE(game.apply(Command::toggleHold(2)).empty()) << "a hold after the third roll";
  // Only die 4 is held here, yet all five buttons show the hold sign once the third roll is done,
  // so the sign can't be read as the hold itself.
  for (int die = 1; die <= 5; ++die) EXPECT_TRUE(game.signShowsHold(die));

  // The dice are now 2 2 2 5 4. The refusal must leave the turn open, or the Chance entry that
  // follows would fail too.
  EXPECT_TRUE(game.apply(Command::enter(kKorvex)).empty()) << "dice that do not make the row";
  const std::vector<GameEvent> entered = game.apply(Command::enter(kChance));
  ASSERT_EQ(kinds(entered), std::vector<Kind>{Kind::kEntry});
  // 2 + 2 + 2 + 5 + 4, where the 5 is still the die held since the first roll.
  EXPECT_EQ(entered[0].points, 15);
  EXPECT_EQ(entered[0].turn, 1);
  EXPECT_EQ(entered[0].view.rolls, 0);
  EXPECT_TRUE(entered[0].view.held[3]) << "the holds last until the next turn's first roll";
  EXPECT_EQ(game.shownTotal(), 15);
  EXPECT_EQ(game.shownBonus(), std::nullopt);

  game.apply(Command::roll({4, 4, 4, 4, 4}));
  EXPECT_FALSE(game.held(4)) << "the first roll of a turn rolls every die";
  EXPECT_FALSE(game.hinted(kChance)) << "a filled row";
  EXPECT_TRUE(game.apply(Command::enter(kChance)).empty());
  EXPECT_TRUE(game.apply(Command::scratch(kChance)).empty());
}

// Checks both sides of the bonus limit: upper rows worth 52 (3+4+9+8+10+18) earn nothing, and one
// more ace makes 53 and adds 35. The first case scratches all thirteen rows.
TEST(Game, TheLastRowEndsTheGameAndShowsTheBonus) {
  struct Case {
    std::array<int, 6> upper;  // how many dice show the face of each upper row; none: scratched
    int bonus;
    int total;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0}, 0, 0},
      {{3, 2, 3, 2, 2, 3}, 0, 52},
      {{4, 2, 3, 2, 2, 3}, 35, 53 + 35},
  };
  for (const Case& c : cases) {
    Game game;
    game.apply(Command::newGame());
    for (int face = 1; face <= 6; ++face) {
      const int count = c.upper[static_cast<std::size_t>(face - 1)];
      // A scratch needs no roll first, so a row with no dice is given up at the very start of its
      // turn.
      if (count == 0) {
        game.apply(Command::scratch(static_cast<Row>(face - 1)));
        continue;
      }
      rules::Dice dice{};
      // The other dice show the next face, with 6 wrapping to 1, so they can't add to the row:
      // three sixes become 6 6 6 1 1.
      for (int die = 0; die < 5; ++die) dice[static_cast<std::size_t>(die)] = die < count ? face : face % 6 + 1;
      game.apply(Command::roll(dice));
      game.apply(Command::enter(static_cast<Row>(face - 1)));
    }
    // Fills the lower rows except Chance, leaving exactly one open row for the command that must
    // end the game.
    for (int row = kThreeKind; row < kChance; ++row) game.apply(Command::scratch(static_cast<Row>(row)));
    EXPECT_FALSE(game.over());
    const std::vector<GameEvent> last = game.apply(Command::scratch(kChance));
    ASSERT_EQ(kinds(last), (std::vector<Kind>{Kind::kEntry, Kind::kGameOver}));
    // Each event carries the view as it stood at that event, so the entry still shows a running
    // game and only the event after it shows the end.
    EXPECT_FALSE(last[0].view.over);
    EXPECT_TRUE(last[1].view.over);
    EXPECT_EQ(last[1].turn, 13);
    EXPECT_EQ(game.shownBonus(), c.bonus);
    EXPECT_EQ(game.shownTotal(), c.total);
    EXPECT_FALSE(game.canRoll());
  }
}

// A game part way: rolled twice in its fourth turn, die 2 held.
Game partWay() {
  // Leaves Aces at 3, Kor-Vex scratched and Sixes at 30, so the upper sum and the total are both
  // 33. The dice show 3 4 2 5 6 with one roll left. The view test below changes single fields of
  // this state, so new commands here can alter what its cases prove.
  Game game;
  game.apply(Command::newGame());
  game.apply(Command::roll({1, 1, 1, 2, 3}));
  game.apply(Command::enter(kAces));
  game.apply(Command::scratch(kKorvex));
  game.apply(Command::roll({6, 6, 6, 6, 6}));
  game.apply(Command::enter(kSixes));
  game.apply(Command::roll({2, 4, 4, 5, 1}));
  game.apply(Command::toggleHold(2));
  game.apply(Command::roll({3, 4, 2, 5, 6}));
  return game;
}

// What another seat may send: nothing out of range reaches the game's
// arrays, and the game stays as it was.
TEST(Game, ACommandOutOfRangeIsRefusedAndChangesNothing) {
  const struct {
    const char* what;
    Command command;
  } cases[] = {
      {"a face of 0", Command::roll({1, 2, 0, 4, 5})},
      {"a face of 7", Command::roll({7, 2, 3, 4, 5})},
      {"a negative face", Command::roll({1, 2, 3, 4, -6})},
      {"die 0", Command::toggleHold(0)},
      {"die 6", Command::toggleHold(6)},
      {"an entry in row 13", Command::enter(static_cast<Row>(13))},
      {"an entry in row 15", Command::enter(static_cast<Row>(15))},
      {"a scratch in row 13", Command::scratch(static_cast<Row>(13))},
  };
  // The fresh game has not rolled yet and would refuse holds and entries anyway. The game part way
  // still has a roll left, and the bad faces fall on dice other than the held die 2, so there the
  // range is what gets refused.
  for (const Game& before : {Game(), partWay()}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      Game game = before;
      EXPECT_TRUE(game.apply(c.command).empty());
      EXPECT_EQ(game, before);
    }
  }
}

// A view that no game can show is refused; the others rebuild their game.
TEST(Game, AViewNoGameCanShowIsRefused) {
  const Game game = partWay();
  // The unchanged views must be accepted first; otherwise the refusals below would prove nothing
  // about the changes.
  ASSERT_EQ(Game::resumed(game.view()), game);
  ASSERT_EQ(Game::resumed(Game().view()), Game());
  const struct {
    const char* what;
    std::function<void(GameView&)> change;
  } cases[] = {
      {"a die of 0 after a roll", [](GameView& v) { v.dice[0] = 0; }},
      {"a die of 7", [](GameView& v) { v.dice[4] = 7; }},
      {"a fourth roll", [](GameView& v) { v.rolls = 4; }},
      {"rolls below 0", [](GameView& v) { v.rolls = -1; }},
      {"over with open rows", [](GameView& v) { v.over = true; }},
      {"six aces", [](GameView& v) { v.card[kAces] = 6; }},
      {"a Kor-Vex of 49",
       [](GameView& v) {
         // Kor-Vex was scratched, so its row is filled with 0. Raising the total by the same 49
         // keeps the sums in step and leaves the impossible score as the only thing wrong.
         v.card[kKorvex] = 49;
         v.total += 49;
       }},
      {"a negative entry", [](GameView& v) { v.card[kAces] = -3; }},
      {"points in an open row", [](GameView& v) { v.card[kChance] = 20; }},
      {"an upper sum off by one", [](GameView& v) { v.upperSum += 1; }},
      {"a total off by one", [](GameView& v) { v.total -= 1; }},
      {"a hold before the first roll",
       [](GameView& v) {
         // Starts over from a fresh view, because the game part way has already rolled and may
         // hold dice.
         v = Game().view();
         v.held[2] = true;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameView view = game.view();
    c.change(view);
    EXPECT_EQ(Game::resumed(view), std::nullopt);
  }
}

// Long random runs of commands, in range and out of it: the total is the
// rows and the bonus, a turn has three rolls at most, the thirteenth entry
// ends the game, a refused command changes nothing, and the view rebuilds
// the game at every step.
TEST(Game, RandomCommandsKeepTheGamesInvariants) {
  // The fixed seed repeats the same commands on each run with the same library, so a step number
  // in a failure can be reached again.
  std::mt19937 random(11);
  // The ranges overshoot on purpose: faces 0 and 7, dice 0 and 6, and rows 13 to 15 are out of
  // range.
  std::uniform_int_distribution<int> kind(0, 9), face(0, 7), die(0, 6), row(0, 15);
  Game game;
  int games = 0;
  for (int step = 0; step < 200'000; ++step) {
    Command command;
    switch (kind(random)) {
      case 0:
        // New Game comes only when this case falls on a multiple of 97, so that most games get the
        // chance to reach their thirteenth entry.
        command = step % 97 == 0 ? Command::newGame() : Command::scratch(static_cast<Row>(row(random)));
        break;
      case 1:
      case 2:
      case 3:
        command = Command::toggleHold(die(random));
        break;
      case 4:
      case 5:
      case 6: {
        rules::Dice faces{};
        // Every fifth step uses the raw 0 to 7 and may give a bad face. The other steps fold it
        // into 1 to 6, where 6 becomes 1 and 7 becomes 2, so that play moves on.
        for (int& f : faces) f = step % 5 == 0 ? face(random) : 1 + face(random) % 6;
        command = Command::roll(faces);
        break;
      }
      default:
        command = Command::enter(static_cast<Row>(row(random)));
        break;
    }
    const Game before = game;
    const std::vector<GameEvent> events = game.apply(command);
    if (events.empty()) {
      ASSERT_EQ(game, before) << "step " << step;
    }
    const GameView v = game.view();
    int rows = 0;
    int entries = 0;
    for (int r = 0; r < kRows; ++r) {
      // Open rows hold 0, so they can be summed without asking whether they are filled.
      rows += v.card[static_cast<std::size_t>(r)];
      entries += v.filled[static_cast<std::size_t>(r)] ? 1 : 0;
    }
    ASSERT_EQ(v.total, rows + rules::bonus(v.upperSum)) << "step " << step;
    ASSERT_GE(v.rolls, 0);
    ASSERT_LE(v.rolls, Game::kMaxRolls);
    ASSERT_EQ(game.over(), entries == kRows) << "step " << step;
    ASSERT_EQ(Game::resumed(v), game) << "step " << step;
    games += !before.over() && game.over() ? 1 : 0;
    // Restarts only after the checks, so the finished state is tested too and the remaining steps
    // are not spent on a game that is over.
    if (game.over()) game.apply(Command::newGame());
  }
  // Guards against a run that passes because hardly any game got to its end.
  EXPECT_GT(games, 100);
}

// Fills from the game value the same structure that the window's tests fill from the controls, so
// test::line() gives comparable text. Empty values become "-", and an entry, bonus or total is
// read only after checking that it is there.
test::Shown shownBy(const Game& game) {
  test::Shown s;
  for (int die = 1; die <= 5; ++die) {
    const auto i = static_cast<std::size_t>(die - 1);
    s.dice[i] = game.face(die);
    s.held[i] = game.held(die);
    s.signHold[i] = game.signShowsHold(die);
  }
  s.holdsEnabled = game.canHold();
  s.rollEnabled = game.canRoll();
  s.counter = game.counterShown() ? std::to_string(game.rolls()) : "-";
  for (int row = 0; row < kRows; ++row) {
    const auto r = static_cast<Row>(row);
    s.hints[static_cast<std::size_t>(row)] = game.hinted(r);
    s.card[static_cast<std::size_t>(row)] = game.filled(r) ? std::to_string(*game.entry(r)) : "-";
  }
  s.bonus = game.shownBonus() ? std::to_string(*game.shownBonus()) : "-";
  s.total = game.shownTotal() ? std::to_string(*game.shownTotal()) : "-";
  return s;
}

// The faces a roll asks for: the window's for the dice the game rolls, a wrong
// one for the dice it keeps, so keeping a die that the window rolled, or the
// reverse, shows in the dice.
rules::Dice facesFor(const Game& game, const std::string& expected) {
  // Relies on the line opening as test::line() writes it, with the word "dice" and then five
  // digits. It must be called before the roll is applied, since rollsDie() speaks of the coming
  // roll. A kept die expected to show 6 is offered a 1.
  rules::Dice faces{};
  std::istringstream in(expected);
  std::string word, dice;
  in >> word >> dice;
  for (int die = 1; die <= 5; ++die) {
    const int face = dice[static_cast<std::size_t>(die - 1)] - '0';
    faces[static_cast<std::size_t>(die - 1)] = game.rollsDie(die) ? face : face % 6 + 1;
  }
  return faces;
}

Command commandOf(const std::string& text, const Game& game, const std::string& expected) {
  std::istringstream in(text);
  std::string verb;
  // Stays 0 for "new" and "roll", which carry no number and don't use it.
  int number = 0;
  in >> verb >> number;
  if (verb == "roll") return Command::roll(facesFor(game, expected));
  if (verb == "hold") return Command::toggleHold(number);
  if (verb == "enter") return Command::enter(static_cast<Row>(number));
  if (verb == "scratch") return Command::scratch(static_cast<Row>(number));
  // Any verb not matched above ends up here, not only "new".
  return Command::newGame();
}

// Replays the scripted file: each line is split into a command and the text shown after it, the
// command is applied to one continuing game, and the game's own text must match exactly. A
// mismatch stops the test, because later steps build on that state.
TEST(Game, WholeGamesShowWhatTheWindowShowed) {
  std::ifstream file(KORVEX_WHOLE_GAMES);
  ASSERT_TRUE(file) << KORVEX_WHOLE_GAMES;
  Game game;
  game.apply(Command::newGame());
  int steps = 0;
  int games = 0;
  for (std::string step; std::getline(file, step);) {
    const std::size_t bar = step.find(test::kStepSeparator);
    ASSERT_NE(bar, std::string::npos) << step;
    const std::string command = step.substr(0, bar);
    const std::string expected = step.substr(bar + std::char_traits<char>::length(test::kStepSeparator));
    // Taken before the command so that a finished game is counted once, at the step that ends it,
    // and not again at steps that follow while it is still over.
    const bool wasOver = game.over();
    game.apply(commandOf(command, game, expected));
    ASSERT_EQ(test::line(shownBy(game)), expected) << "step " << steps + 1 << ": " << command;
    // A seat that joins here rebuilds the same game from what it is shown.
    ASSERT_EQ(Game::resumed(game.view()), game) << "step " << steps + 1 << ": " << command;
    games += game.over() && !wasOver ? 1 : 0;
    ++steps;
  }
  EXPECT_GE(games, 5) << "the file holds fewer whole games than the window wrote";
}

}  // namespace
}  // namespace korvex
