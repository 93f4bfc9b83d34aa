// A game's record: as the window's events build it, and as one line of JSON.
#include <gtest/gtest.h>

#include <QBuffer>

#include "games.h"
#include "history/exchange.h"
#include "history/recordbuilder.h"
#include "history/recordjson.h"
#include "ui/runtime/playername.h"

namespace korvex::history {
namespace {

using Kind = GameEvent::Kind;

// Builds a roll event with the dice after the roll in its view. The held flags are the ones in
// force when these dice were thrown, so they tell what was kept from the roll before; a turn's
// first roll leaves them at their default.
GameEvent rolled(int turn, int rolls, rules::Dice dice, Held held = {}) {
  GameEvent e{.kind = Kind::kRoll, .turn = turn};
  for (std::size_t die = 0; die < 5; ++die) e.view.dice[die] = dice[die];
  e.view.held = held;
  e.view.rolls = rolls;
  return e;
}

// Total and upper sum are given as they stand after the entry, its points included. The view's
// filled rows are left at their default, so a caller that wants the entry to complete the card
// must fill them itself.
GameEvent entered(int turn, Row row, int points, bool scratch, int total, int upperSum) {
  GameEvent e{.kind = Kind::kEntry, .turn = turn, .row = row, .points = points, .scratch = scratch};
  e.view.total = total;
  e.view.upperSum = upperSum;
  return e;
}

// apply returns true where the record has something new to keep, and false for a new game, a lone
// hold and a second leave. Nearly every call passes another id, so that an id taken from the wrong
// event shows up in the checks.
TEST(RecordBuilder, KeepsRollsHoldsAndEntriesAsPlayed) {
  RecordBuilder b;
  // A new game starts no record yet, so this time and id are dropped. The first roll gives the
  // record both its start and its id.
  EXPECT_FALSE(b.apply({.kind = Kind::kNewGame}, "2026-12-17T04:15:00Z", "a"));
  EXPECT_TRUE(b.apply(rolled(1, 1, {2, 5, 5, 1, 6}), "2026-12-17T04:15:02Z", "game-1"));
  // A hold can still be changed until the next roll, so the event alone adds nothing. The hold
  // kept is the one in the view of the roll that follows, where dice two and three stay 5 and 5.
  EXPECT_FALSE(b.apply({.kind = Kind::kHold, .turn = 1, .die = 2}, "t", "b"));
  EXPECT_TRUE(b.apply(rolled(1, 2, {3, 5, 5, 4, 6}, {false, true, true, false, false}), "t", "c"));
  EXPECT_TRUE(b.apply(entered(1, kFives, 10, false, 10, 10), "t", "d"));
  EXPECT_TRUE(b.apply(entered(2, kKorvex, 0, true, 10, 10), "t", "e"));  // a scratch before any roll
  EXPECT_TRUE(b.apply(rolled(3, 1, {1, 1, 1, 1, 1}), "t", "f"));
  // Turn 3 has a roll but no entry when the game is left. The first leave sets the end time, and
  // the second, below, must not move it.
  EXPECT_TRUE(b.apply({.kind = Kind::kLeft, .turn = 3}, "2026-12-17T04:20:00Z", "g"));
  EXPECT_FALSE(b.apply({.kind = Kind::kLeft, .turn = 3}, "later", "h"));

  // All reads through r come before the new game further down, which leaves the builder without a
  // record.
  const GameRecord& r = *b.record();
  EXPECT_EQ(r.id, "game-1");
  EXPECT_EQ(r.started, "2026-12-17T04:15:02Z");
  EXPECT_EQ(r.ended, "2026-12-17T04:20:00Z");
  EXPECT_FALSE(r.finished);
  ASSERT_EQ(r.turns.size(), 3u);
  EXPECT_EQ(r.turns[0].rolls, (std::vector<rules::Dice>{{2, 5, 5, 1, 6}, {3, 5, 5, 4, 6}}));
  // A turn has one hold fewer than it has rolls: two rolls here, and the one choice made between
  // them.
  EXPECT_EQ(r.turns[0].holds, (std::vector<Held>{{false, true, true, false, false}}));
  EXPECT_EQ(r.turns[0].entry, kFives);
  EXPECT_EQ(r.turns[0].points, 10);
  EXPECT_TRUE(r.turns[1].rolls.empty());
  EXPECT_TRUE(r.turns[1].scratch);
  // The turn under way is kept with its roll and an empty entry, so an unfinished game shows where
  // it stopped.
  EXPECT_FALSE(r.turns[2].entry);
  // The roll and the leave after turn 2 set no total of their own here, so this 10 has to come
  // from the entries.
  EXPECT_EQ(r.total, 10);

  // Starting anew drops the old record and returns false, because the new game has nothing to keep
  // until its first roll or entry.
  EXPECT_FALSE(b.apply({.kind = Kind::kNewGame}, "t", "i"));
  EXPECT_FALSE(b.record());
}

// With no roll and no entry there is no turn, and the JSON reader refuses a record whose turns are
// empty. So the leave must neither report a change nor create a record.
TEST(RecordBuilder, AGameLeftBeforeItsFirstRollLeavesNothing) {
  RecordBuilder b;
  EXPECT_FALSE(b.apply({.kind = Kind::kNewGame}, "t", "a"));
  EXPECT_FALSE(b.apply({.kind = Kind::kLeft, .turn = 1}, "t", "b"));
  EXPECT_FALSE(b.record());
}

// The game-over event alone must be able to finish a record: the card's filled rows are not set
// here, and no last entry comes before it. The bonus is not in the event either; the builder works
// it out from the upper sum, 60 giving 35.
TEST(RecordBuilder, TheEndTakesTimePlaceAndBonus) {
  RecordBuilder b;
  b.apply(rolled(1, 1, {6, 6, 6, 6, 6}), "2026-12-17T04:15:02Z", "g");
  GameEvent over{.kind = Kind::kGameOver, .turn = 13, .place = 3};
  over.view.total = 300;
  over.view.upperSum = 60;
  EXPECT_TRUE(b.apply(over, "2026-12-17T04:30:00Z", "x"));
  EXPECT_TRUE(b.record()->finished);
  EXPECT_EQ(b.record()->ended, "2026-12-17T04:30:00Z");
  EXPECT_EQ(b.record()->place, 3);
  EXPECT_EQ(b.record()->bonus, 35);
  // Leaving the finished game changes nothing more.
  EXPECT_FALSE(b.apply({.kind = Kind::kLeft}, "2026-12-17T05:00:00Z", "y"));
}

// The entry that fills the card finishes the game: a quit at the name
// prompt tells "left" before the end, and a kill tells nothing more.
TEST(RecordBuilder, TheLastEntryFinishesTheGameAndTheEndAddsThePlace) {
  for (const bool quitAtThePrompt : {false, true}) {
    SCOPED_TRACE(quitAtThePrompt);
    RecordBuilder b;
    b.apply(rolled(1, 1, {6, 6, 6, 6, 6}), "2026-12-17T04:15:02Z", "g");
    GameEvent last = entered(13, kChance, 30, false, 250, 60);
    // The full card is what marks this entry as the last. Turn number 13 alone is not what the
    // test relies on.
    last.view.filled.fill(true);
    EXPECT_TRUE(b.apply(last, "2026-12-17T04:30:00Z", "x"));
    EXPECT_TRUE(b.record()->finished);
    EXPECT_EQ(b.record()->ended, "2026-12-17T04:30:00Z");
    EXPECT_EQ(b.record()->bonus, 35);
    if (quitAtThePrompt) {
      // The game is already finished with an end time, so leaving at 04:31 changes nothing and
      // must not turn it back into an abandoned game.
      EXPECT_FALSE(b.apply({.kind = Kind::kLeft, .turn = 13}, "2026-12-17T04:31:00Z", "y"));
    }
    // The end still counts after a leave, because it brings the place. It adds only that: the end
    // time stays 04:30, when the card was filled, and does not become 04:32, when the name prompt
    // was done.
    EXPECT_TRUE(b.apply({.kind = Kind::kGameOver, .turn = 13, .place = 2}, "2026-12-17T04:32:00Z", "z"));
    EXPECT_TRUE(b.record()->finished);
    EXPECT_EQ(b.record()->place, 2);
    EXPECT_EQ(b.record()->ended, "2026-12-17T04:30:00Z");
    EXPECT_EQ(b.record()->id, "g");
  }
}

// A game is recorded from its first roll or entry: every game the program
// writes has a turn.
TEST(RecordJson, EveryGameReadsBackAsWritten) {
  // The seed is fixed, so a failing game comes up again on the next run.
  std::mt19937 random(7);
  for (int turns = 1; turns <= kRows; ++turns) {
    GameRecord game = test::randomGame(random, turns, "id-" + std::to_string(turns), "2026-01-02T03:04:05Z");
    // Only the full game gets a place: 13 turns give 13 % 10 + 1 = 4. The shorter ones cover a
    // record without a place.
    game.place = turns == kRows ? std::optional<int>(turns % 10 + 1) : std::nullopt;
    const std::string line = toJson(game);
    // The import takes one record per line, so a line break inside a record would split it in two.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const ParsedRecord parsed = fromJson(QByteArray::fromStdString(line));
    ASSERT_TRUE(parsed.record) << parsed.error << "\n" << line;
    EXPECT_EQ(*parsed.record, game) << line;
  }
}

// The keys "comment" and "player" are unknown to the reader and must not make it refuse the game.
// The last turn has a roll but neither entry nor points, which is the form of a game left in the
// middle of a turn.
TEST(RecordJson, TheDocumentedFormReadsWithUnknownKeysPassedOver) {
  const ParsedRecord parsed = fromJson(
      R"({"format": "kor-vex-game", "version": 1, "id": "x1", "started": "2026-12-17T04:15:02Z", "ended": null,
          "finished": false, "rules": {"bonus_above": 52, "bonus_points": 35, "five_equal_full_house": true},
          "turns": [{"rolls": [[2,5,5,1,6], [3,5,5,4,6], [5,5,5,4,6]], "holds": [[2,3], [2,3]],
                     "entry": "Fives", "scratch": false, "points": 15, "comment": "kept"},
                    {"rolls": [[1,2,3,4,5]], "holds": []}],
          "total": 15, "bonus": 0, "place": null, "player": "someone"})");
  ASSERT_TRUE(parsed.record) << parsed.error;
  const GameRecord& r = *parsed.record;
  EXPECT_EQ(r.turns.size(), 2u);
  EXPECT_EQ(r.turns[0].rolls[2], (rules::Dice{5, 5, 5, 4, 6}));
  // The file counts dice from 1, the record's flags from 0: the hold [2,3] sets flags 1 and 2.
  EXPECT_EQ(r.turns[0].holds[1], (Held{false, true, true, false, false}));
  EXPECT_EQ(r.turns[0].entry, kFives);
  EXPECT_FALSE(r.turns[1].entry);
  EXPECT_EQ(r.total, 15);
}

// Most cases start from a line that would be read and spoil one thing in it, so that the reason
// given can be tied to that change.
TEST(RecordJson, RefusesWhatItCannotReadAndSaysWhy) {
  std::mt19937 random(3);
  GameRecord alone = test::randomGame(random, 2, "ok", "2026-12-17T04:15:02Z");
  // The random game may bring opponents of its own. They are removed so that the cases below can
  // put in their own list after the place.
  alone.opponents.clear();
  const std::string good = toJson(alone);
  GameRecord none = alone;
  // Total and bonus go to 0 with the turns. Otherwise the record could be refused for a total that
  // does not match instead of for its empty turns.
  none.turns.clear();
  none.total = 0;
  none.bonus = 0;
  GameRecord fullButUnfinished = test::randomGame(random, kRows, "full", "2026-12-17T04:15:02Z");
  fullButUnfinished.finished = false;
  // Replaces the first place where the text occurs. The searched texts follow the writer's exact
  // spacing, so a change in how toJson sets its spaces must be followed here; the check catches a
  // text that is no longer found. Putting "1" straight after "total": adds a leading digit, so a
  // total of 20 would become 120.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string line = good;
    const auto at = line.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return line.replace(at, from.size(), to);
  };
  const struct {
    std::string line;
    std::string why;
  } cases[] = {
      {"not json", "not JSON"},
      {"[1, 2]", "not a JSON object"},
      {with("\"kor-vex-game\"", "\"other\""), "not a kor-vex-game record"},
      {with("\"version\": 1", "\"version\": 2"), "version 2 is newer"},
      {with("\"id\": \"ok\"", "\"id\": \"a'; DROP TABLE games; --\""), "id is not"},
      {with("\"started\": \"2026-12-17T04:15:02Z\"", "\"started\": \"yesterday\""), "started is not a UTC time"},
      {with("\"started\": \"2026-12-17T04:15:02Z\"", "\"started\": \"2026-99-99T99:99:99Z\""),
       "started is not a UTC time"},
      {with("\"ended\": null", "\"ended\": \"2026-99-99T99:99:99Z\""), "ended is not a UTC time"},
      {toJson(none), "turns is empty"},
      {toJson(fullButUnfinished), "fills every row but is not finished"},
      {with("\"rolls\": [[", "\"rolls\": [[7, 1, 1, 1, 1], ["), "a die"},
      {with("\"total\": ", "\"total\": 1"), "total or bonus does not match"},
      {with("\"finished\": false", "\"finished\": true"), "does not fill every row"},
      {with("\"place\": null", "\"place\": 11"), "place is not"},
      {with("\"place\": null", "\"place\": null, \"opponents\": [{\"name\": \"\", \"level\": \"good\", \"total\": 1}]"),
       "an opponent's name is not"},
      {with("\"place\": null",
            "\"place\": null, \"opponents\": [{\"name\": \"A\", \"level\": \"go:od\", \"total\": 1}]"),
       "an opponent's level is not"},
      {with("\"place\": null", "\"place\": null, \"opponents\": [{\"name\": \"A\", \"level\": \"good\"}]"),
       "an opponent's total"},
      {with("\"place\": null",
            "\"place\": null, \"opponents\": [{\"name\": \"A\", \"level\": \"grandmaster\", \"total\": 1}]"),
       "an opponent's level is not one of beginner, casual, good, perfect"},
      {with("\"place\": null",
            "\"place\": null, \"opponents\": [{\"name\": \"A\", \"level\": \"good\", \"total\": 99999}]"),
       "an opponent's total is not"},
      {with("\"place\": null", "\"place\": null, \"opponents\": [1, 2, 3, 4]"), "opponents"},
      {with("\"place\": null",
            "\"place\": null, \"opponents\": [{\"name\": \"A\\u001b[31m\", \"level\": \"good\", \"total\": 1}]"),
       "an opponent's name is not"},
  };
  for (const auto& c : cases) {
    const ParsedRecord parsed = fromJson(QByteArray::fromStdString(c.line));
    EXPECT_FALSE(parsed.record) << c.line;
    EXPECT_NE(parsed.error.find(c.why), std::string::npos) << parsed.error << " / " << c.why;
    EXPECT_LT(parsed.error.size(), 120u) << "quotes no more than a field's name";
  }
}

// A time is read when its day is in its month and its hour, minute and
// second are on a clock, at the start and at the end alike.
TEST(RecordJson, ATimeIsReadOnlyWhenItExists) {
  // A full game is used because it is finished and so has an end time, which the loop below writes
  // through without asking.
  std::mt19937 random(3);
  const GameRecord game = test::randomGame(random, kRows, "t", "2026-12-17T04:15:02Z");
  // A year divisible by 100 has a 29 February only if it is also divisible by 400, so 2000 passes
  // and 1900 does not. Second 60 is refused, which leaves no room for a leap second.
  const struct {
    const char* time;
    bool exists;
  } cases[] = {
      {"2028-02-29T23:59:59Z", true},  {"2000-02-29T00:00:00Z", true},  {"2026-02-29T12:00:00Z", false},
      {"1900-02-29T12:00:00Z", false}, {"2026-04-31T12:00:00Z", false}, {"2026-00-10T12:00:00Z", false},
      {"2026-12-00T12:00:00Z", false}, {"2026-13-01T12:00:00Z", false}, {"2026-12-17T24:00:00Z", false},
      {"2026-12-17T04:60:00Z", false}, {"2026-12-17T04:15:60Z", false},
  };
  for (const auto& c : cases) {
    for (const bool atStart : {true, false}) {
      // Each time is tried in one field while the other keeps its good value. The order of the two
      // is not checked by the reader: an end in 2000 for a game started in 2026 still reads.
      GameRecord timed = game;
      (atStart ? timed.started : *timed.ended) = c.time;
      const ParsedRecord parsed = fromJson(QByteArray::fromStdString(toJson(timed)));
      EXPECT_EQ(parsed.record.has_value(), c.exists) << c.time << ": " << parsed.error;
    }
  }
}

// An opponent's total is one a card can reach under the record's rules.
TEST(RecordJson, AnOpponentsTotalIsOneACardCanReach) {
  std::mt19937 random(3);
  for (const rules::Parameters& played : {rules::kGameRules, rules::Parameters{.bonusPoints = 0},
                                          rules::Parameters{.bonusAbove = -1, .bonusPoints = 1000}}) {
    GameRecord game = test::randomGame(random, 1, "o", "2026-12-17T04:15:02Z");
    game.rules = played;
    // The random game was scored before its rules were swapped. Bonus and total are worked out
    // again from its single entry, with the other rows at 0, or the record would be refused for
    // its own total before the opponent's mattered.
    rules::Card card{};
    card[*game.turns[0].entry] = game.turns[0].points;
    game.bonus = rules::bonus(rules::upperSum(card), played);
    game.total = rules::grandTotal(card, played);
    // The limit depends on the rules of the record, so it is computed for each set and tried on
    // both sides: the highest total is read, one point more is refused.
    const int highest = rules::highestTotal(played);
    game.opponents = {{"Ada", "perfect", highest}};
    const ParsedRecord reached = fromJson(QByteArray::fromStdString(toJson(game)));
    EXPECT_TRUE(reached.record) << highest << ": " << reached.error;
    game.opponents[0].total = highest + 1;
    EXPECT_FALSE(fromJson(QByteArray::fromStdString(toJson(game))).record) << highest + 1;
  }
}

// Games no play could make: refused with the reason, by the same check the
// analysis makes.
TEST(RecordJson, RefusesAGameThatNoPlayCouldMake) {
  // The total passed in equals the points of the entries, and the bonus is 0 because the upper
  // sums stay low. That leaves the play itself as the reason for a refusal.
  const auto line = [](const std::string& turns, int total) {
    return "{\"format\": \"kor-vex-game\", \"version\": 1, \"id\": \"x\", \"started\": \"2026-12-17T04:15:02Z\","
           " \"ended\": null, \"finished\": false, \"turns\": [" +
           turns + "], \"total\": " + std::to_string(total) + ", \"bonus\": 0, \"place\": null}";
  };
  // In the first case five ones in Chance are worth 5, not 50. In the second the 16 points are
  // right, 2+2+3+4+5, but die 1 was held as a 1 and comes back as a 2. In the case with one roll
  // and an empty hold, even an empty hold is one too many.
  const struct {
    std::string turns;
    int total;
    std::string why;
  } cases[] = {
      {R"({"rolls": [[1,1,1,1,1]], "holds": [], "entry": "Chance", "points": 50})", 50, "points do not match"},
      {R"({"rolls": [[1,2,3,4,5], [2,2,3,4,5]], "holds": [[1]], "entry": "Chance", "points": 16})", 16,
       "a held die changed"},
      {R"({"rolls": [], "holds": [], "entry": "Sixes", "points": 12})", 12, "before the first roll has points"},
      {R"({"rolls": [[6,6,6,2,2]], "holds": [], "entry": "Sixes", "scratch": false, "points": 12})", 12,
       "points do not match"},
      {R"({"rolls": [[6,6,6,2,2]], "holds": [[]], "entry": "Sixes", "points": 18})", 18, "one hold for each roll"},
      {R"({"rolls": [[6,6,6,2,2]], "holds": []}, {"rolls": [[6,6,6,2,2]], "holds": [], "entry": "Sixes", "points": 18})",
       18, "before the last has no entry"},
  };
  for (const auto& c : cases) {
    const ParsedRecord parsed = fromJson(QByteArray::fromStdString(line(c.turns, c.total)));
    EXPECT_FALSE(parsed.record) << c.turns;
    EXPECT_NE(parsed.error.find(c.why), std::string::npos) << parsed.error << " / " << c.why;
  }
  // What play makes is read: a scratch before any roll, and one of dice that would score.
  const ParsedRecord played = fromJson(QByteArray::fromStdString(
      line(R"({"rolls": [], "holds": [], "entry": "Sixes", "scratch": true, "points": 0},)"
           R"({"rolls": [[6,6,6,2,2]], "holds": [], "entry": "Chance", "scratch": true, "points": 0})",
           0)));
  EXPECT_TRUE(played.record) << played.error;
}

// Every name the program keeps, however it was typed or put in the settings
// file, its export writes and its import reads back.
TEST(RecordJson, EveryNameTheProgramKeepsComesBackThroughExportAndImport) {
  std::mt19937 random(11);
  // The pieces mix plain letters with what a name or a JSON string could stumble on: white space,
  // control characters with the zero character among them, quotes, a backslash, a line separator,
  // a direction override and a character outside the 16-bit range.
  const std::vector<char32_t> pieces = {U'A',      U'z',      U' ',      U'\t',   U'\n', 0x01, 0x1b,
                                        0x00,      0x7f,      0x85,      U'"',    U'\\', U'%', U'\u00e9',
                                        U'\u2028', U'\u202e', U'\u00a0', 0x1f600, U'['};
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 40);
  for (int n = 0; n < 300; ++n) {
    std::u32string typed;
    for (int k = length(random); k > 0; --k) typed += pieces[piece(random)];
    const QString name = fittedPlayerName(QString::fromStdU32String(typed));
    // A text of nothing but spaces and control characters leaves no name. The reader refuses an
    // empty opponent's name, so there is nothing to carry through.
    if (name.isEmpty()) continue;
    EXPECT_TRUE(isPlayerName(name));
    // The length is counted in whole characters. QString's own size would count the emoji as two,
    // since it takes two UTF-16 units.
    EXPECT_LE(name.toUcs4().size(), kLongestPlayerName);
    GameRecord game = test::randomGame(random, 3, "n" + std::to_string(n), "2026-12-17T04:15:02Z");
    game.opponents = {{name.toStdString(), "good", 12}};
    const ParsedRecord back = fromJson(QByteArray::fromStdString(toJson(game)));
    ASSERT_TRUE(back.record) << back.error << " for " << name.toStdString();
    EXPECT_EQ(*back.record, game);
  }
  // A run of white space becomes one space and is cut at both ends, while other control characters
  // vanish without leaving a space. The 26 letters are cut to 24.
  const struct {
    const char* typed;
    const char* kept;
  } names[] = {{"  Ada  ", "Ada"},
               {"A\x1b[31mda", "A[31mda"},
               {"Ben\t\tthe\nbold", "Ben the bold"},
               {"\x01\x02", ""},
               {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"}};
  for (const auto& n : names) EXPECT_EQ(fittedPlayerName(QString::fromUtf8(n.typed)), QString::fromUtf8(n.kept));
}

TEST(JsonLines, BadLinesAreReportedByNumberAndTheOthersRead) {
  std::mt19937 random(5);
  const std::string a = toJson(test::randomGame(random, kRows, "a", "2026-12-17T04:15:02Z"));
  const std::string b = toJson(test::randomGame(random, 4, "b", "2026-12-17T05:15:02Z"));
  QByteArray input = QByteArray::fromStdString(a + "\n\n{broken\n");
  // Three times the limit makes sure the reader skips to the end of the long line. If it went on
  // after the limit, the remainder would show up as further bad lines and shift the numbers.
  input += QByteArray(kLongestLine * 3, 'x') + '\n';
  input += QByteArray::fromStdString(b);  // the last line needs no line end
  QBuffer in(&input);
  in.open(QIODevice::ReadOnly);
  const ReadGames read = readJsonLines(in);
  // The counts are asserted, not just expected, because the lines below index into the lists.
  ASSERT_EQ(read.games.size(), 2u);
  EXPECT_EQ(read.games[0].id, "a");
  EXPECT_EQ(read.games[1].id, "b");
  ASSERT_EQ(read.errors.size(), 2u) << ::testing::PrintToString(read.errors);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the message and lets the parser's detail follow.
  EXPECT_EQ(read.errors[0].rfind("line 3: not JSON", 0), 0u) << read.errors[0];
  EXPECT_EQ(read.errors[1], "line 4: too long");
}

// The three bytes EF BB BF are the UTF-8 byte order mark that some editors put at the start of a
// file. Left in place they would stand before the opening brace, and the first game would be lost
// as bad JSON.
TEST(JsonLines, AByteOrderMarkBeforeTheFirstLineIsPassedOver) {
  std::mt19937 random(5);
  QByteArray input =
      "\xEF\xBB\xBF" + QByteArray::fromStdString(toJson(test::randomGame(random, 2, "a", "2026-12-17T04:15:02Z")));
  QBuffer in(&input);
  in.open(QIODevice::ReadOnly);
  const ReadGames read = readJsonLines(in);
  EXPECT_EQ(read.games.size(), 1u);
  EXPECT_TRUE(read.errors.empty()) << ::testing::PrintToString(read.errors);
}

}  // namespace
}  // namespace korvex::history
