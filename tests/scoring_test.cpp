// The score card: the hint pass after a roll, entering the dice with a click
// on a caption, scratching, the totals with the upper bonus, and the end of
// the game on the thirteenth entry.
#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "scoring/rules.h"

namespace korvex::test {
namespace {

using Dice = std::vector<int>;

const char* const kScratchNames[kRows] = {
    "Aces",        "Dueces",     "Threes",         "Fours",          "Fives",   "Sixes", "3 of a Kind",
    "4 of a Kind", "Full House", "Small Straight", "Large Straight", "Kor-Vex", "Chance"};
Variant StateRecord::*const kVariables[kRows] = {
    &StateRecord::ones, &StateRecord::twos,   &StateRecord::te,     &StateRecord::fr,      &StateRecord::fv,
    &StateRecord::sx,   &StateRecord::tekind, &StateRecord::frkind, &StateRecord::flhouse, &StateRecord::sm,
    &StateRecord::la,   &StateRecord::kor,    &StateRecord::ch};
const Row kPatternRows[] = {kThreeKind, kFourKind, kFullHouse, kSmall, kLarge, kKorvex};

const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

// What a category makes of five dice by the rules of the score card: whether
// the hint pass marks it, and what a click enters (nothing on a miss).
struct Verdict {
  bool hinted;
  std::optional<int> entered;
};

Verdict judge(Row row, const Dice& dice) {
  const rules::FaceCounts counts = rules::countFaces({dice[0], dice[1], dice[2], dice[3], dice[4]});
  const bool qualifies = rules::qualifies(row, counts);
  return {rules::hinted(row, counts), qualifies ? std::optional<int>(rules::worth(row, counts)) : std::nullopt};
}

std::vector<Dice> allOutcomes() {
  std::vector<Dice> all;
  for (int n = 0; n < 6 * 6 * 6 * 6 * 6; ++n) {
    Dice dice;
    for (int i = 0, rest = n; i < 5; ++i, rest /= 6) dice.push_back(rest % 6 + 1);
    all.push_back(dice);
  }
  return all;
}

std::string show(const Dice& dice) {
  std::ostringstream out;
  for (const int d : dice) out << d;
  return out.str();
}

// Gathers the outcomes a category gets wrong, so a fault reports its count
// and a few examples instead of thousands of lines.
class Mismatches {
 public:
  void add(Row row, const Dice& dice, const std::string& what) {
    auto& list = found_[static_cast<std::size_t>(row)];
    list.push_back(show(dice) + ": " + what);
  }
  void expectNone() const {
    for (std::size_t row = 0; row < found_.size(); ++row) {
      const auto& list = found_[row];
      if (list.empty()) continue;
      std::string examples;
      for (std::size_t i = 0; i < list.size() && i < 8; ++i) examples += "\n  " + list[i];
      ADD_FAILURE() << kScratchNames[row] << ": " << list.size() << " outcomes wrong, e.g." << examples;
    }
  }

 private:
  std::array<std::vector<std::string>, kRows> found_;
};

class ScoringTest : public GameTest {
 protected:
  Label* caption(Row row) { return labelOf(kCaptionLabels[row]); }
  Label* value(Row row) { return labelOf(kValueLabels[row]); }
  // The window's labels, looked up once per window (a label of a closed
  // window drops out): the exhaustive checks read them some 500,000 times.
  Label* labelOf(const char* name) {
    QPointer<Label>& found = labels_[name];
    if (found.isNull()) found = label(name);
    return found;
  }
  void clickCategory(Row row) { click(caption(row)); }
  double variable(Row row) { return (state().*kVariables[row]).number(); }
  Dice dice() { return {state().roll1, state().roll2, state().roll3, state().roll4, state().roll5}; }

  std::vector<Row> filledRows() {
    std::vector<Row> filled;
    for (int row = 0; row < kRows; ++row) {
      if (!value(static_cast<Row>(row))->text().isEmpty()) filled.push_back(static_cast<Row>(row));
    }
    return filled;
  }

  std::vector<QColor> captionColours() {
    std::vector<QColor> colours;
    for (int row = 0; row < kRows; ++row) colours.push_back(caption(static_cast<Row>(row))->textColor());
    return colours;
  }

  void expectTurnEnded() {
    EXPECT_EQ(state().numrolls, 0);
    EXPECT_EQ(label("lblcounterv")->text(), "0");
    EXPECT_EQ(captionColours(), std::vector<QColor>(kRows, kBlack));
    EXPECT_TRUE(button("cmdRoll")->isEnabled());
    for (const char* hold : kHoldButtons) {
      EXPECT_FALSE(button(hold)->isEnabled()) << hold;
      EXPECT_EQ(button(hold)->text(), "<Hold>") << hold;
    }
  }

  // Opens an entered row again, in the game and on the card.
  void reopen(Row row) {
    GameView open = window().game().view();
    open.filled[row] = false;
    open.card[row] = 0;
    open.upperSum = rules::upperSum(open.card);
    open.total = rules::grandTotal(open.card);
    window().setPosition(Game::resumed(open).value());
    value(row)->clear();
  }

  void scratchAllBut(const std::vector<Row>& keep) {
    for (int row = 0; row < kRows; ++row) {
      if (std::find(keep.begin(), keep.end(), row) == keep.end()) scratch(kScratchNames[row]);
    }
  }

 private:
  std::map<const char*, QPointer<Label>> labels_;
};

// Every outcome of five dice, rolled in one window: each roll must colour
// every caption afresh, whatever the roll before it marked.
TEST_F(ScoringTest, HintPassOverAllOutcomesMarksExactlyTheSatisfiedCategories) {
  Mismatches wrong;
  for (const Dice& d : allOutcomes()) {
    rollTo(d);
    ASSERT_EQ(dice(), d) << "the hint pass changed the dice";
    for (int r = 0; r < kRows; ++r) {
      const Row row = static_cast<Row>(r);
      const bool hinted = judge(row, d).hinted;
      if (caption(row)->textColor() != (hinted ? kBlue : kBlack)) {
        wrong.add(row, d, hinted ? "not marked" : "marked");
      }
    }
  }
  wrong.expectNone();
}

// Every outcome clicked on every pattern category in one window; an entered
// category is opened again, so the next outcome finds it open.
TEST_F(ScoringTest, ClickOverAllOutcomesEntersExactlyTheCountedPatternValue) {
  Mismatches wrong;
  for (const Dice& d : allOutcomes()) {
    setRolledDice(d);
    for (const Row row : kPatternRows) {
      if (state().numrolls == 0) setRolledDice(d);
      clickCategory(row);
      const std::optional<int> want = judge(row, d).entered;
      const QString got = value(row)->text();
      if (got != (want ? QString::number(*want) : QString())) {
        wrong.add(row, d, "entered \"" + got.toStdString() + "\"");
      } else if (want && variable(row) != *want) {
        wrong.add(row, d, "variable holds " + std::to_string(variable(row)));
      } else if (filledRows().size() != (want ? 1U : 0U)) {
        wrong.add(row, d, "another category was filled");
      } else if ((state().numrolls == 0) != want.has_value()) {
        wrong.add(row, d, want ? "the turn went on" : "the turn ended");
      } else if (dice() != d) {
        wrong.add(row, d, "the dice changed to " + show(dice()));
      }
      reopen(row);
    }
  }
  wrong.expectNone();
}

TEST_F(ScoringTest, ClickEntersTheValueAndEndsTheTurnOrChangesNothing) {
  struct Case {
    Dice dice;
    Row row;
    std::optional<int> entered;
  };
  const Case cases[] = {
      {{1, 1, 1, 2, 3}, kAces, 3},
      {{2, 2, 3, 5, 6}, kAces, 0},
      {{4, 2, 4, 5, 4}, kFours, 12},
      {{6, 6, 6, 6, 6}, kSixes, 30},
      {{1, 2, 3, 5, 6}, kChance, 17},
      {{6, 6, 6, 6, 5}, kChance, 29},
      {{4, 4, 4, 4, 4}, kThreeKind, 20},
      {{4, 4, 4, 4, 4}, kKorvex, 50},
      {{3, 1, 5, 2, 4}, kSmall, 30},
      {{4, 4, 4, 4, 3}, kKorvex, std::nullopt},
      {{2, 2, 3, 3, 4}, kFullHouse, std::nullopt},
      {{1, 2, 3, 5, 6}, kSmall, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kScratchNames[c.row] + std::string(" with ") + show(c.dice));
    restartProgram();
    rollTo(c.dice);
    const std::vector<QColor> hints = captionColours();
    clickCategory(c.row);
    EXPECT_EQ(dice(), c.dice);
    if (c.entered) {
      EXPECT_EQ(value(c.row)->text(), QString::number(*c.entered));
      EXPECT_EQ(variable(c.row), *c.entered);
      EXPECT_EQ(filledRows(), std::vector<Row>{c.row});
      EXPECT_EQ(label("lblTotalv")->text(), QString::number(*c.entered));
      expectTurnEnded();
    } else {
      EXPECT_TRUE(filledRows().empty());
      EXPECT_EQ(state().numrolls, 2);
      EXPECT_EQ(label("lblcounterv")->text(), "2");
      EXPECT_EQ(captionColours(), hints);
      EXPECT_EQ(label("lblTotalv")->text(), "");
    }
  }
}

TEST_F(ScoringTest, ClickOutsideAnOpenTurnOrOnAFilledCategoryEntersNothing) {
  // Before the first roll of a turn.
  window().setPosition(Game::resumed(position({6, 6, 6, 6, 6}, 0)).value());
  for (const Row row : {kSixes, kChance, kKorvex}) clickCategory(row);
  EXPECT_TRUE(filledRows().empty());

  // After an entry the turn is over: a second click finds no roll.
  rollTo({4, 4, 4, 4, 4});
  clickCategory(kThreeKind);
  for (const Row row : {kFourKind, kKorvex, kChance, kFours}) clickCategory(row);
  EXPECT_EQ(filledRows(), std::vector<Row>{kThreeKind});

  // A filled category keeps its value and the turn goes on.
  rollTo({5, 5, 5, 5, 6});
  clickCategory(kThreeKind);
  EXPECT_EQ(value(kThreeKind)->text(), "20");
  EXPECT_EQ(state().numrolls, 2);
  clickCategory(kFourKind);
  EXPECT_EQ(value(kFourKind)->text(), "26");
  EXPECT_EQ(label("lblTotalv")->text(), "46");
}

// The controls show the game and do not keep it: a value wiped from the card
// leaves its row filled, and a hold button's caption changed behind the
// game's back does not turn the next hold around.
TEST_F(ScoringTest, TheControlsShowTheGameAndDoNotKeepIt) {
  rollTo({6, 6, 6, 6, 6});
  clickCategory(kSixes);
  value(kSixes)->clear();
  rollTo({6, 6, 6, 6, 6});
  clickCategory(kSixes);
  EXPECT_EQ(value(kSixes)->text(), "");
  EXPECT_EQ(variable(kSixes), 30);
  EXPECT_EQ(state().numrolls, 2) << "the turn goes on";
  scratch(kScratchNames[kSixes]);
  EXPECT_EQ(variable(kSixes), 30) << "a scratch of a filled row";

  chooseMenu("mnuFileItem_0");
  roll();
  button("cmdFirst")->setText("<Hold>");
  click(button("cmdFirst"));
  EXPECT_TRUE(state().var1 == "Hold");
  EXPECT_EQ(button("cmdFirst")->text(), "<Hold>");
}

TEST_F(ScoringTest, HintPassLeavesFilledCategoriesBlack) {
  for (const Row row : {kSixes, kThreeKind, kKorvex, kChance}) scratch(kScratchNames[row]);
  rollTo({6, 6, 6, 6, 6});
  for (const Row row : {kSixes, kThreeKind, kKorvex, kChance}) {
    EXPECT_EQ(caption(row)->textColor(), kBlack) << kScratchNames[row];
  }
  for (const Row row : {kFourKind, kFullHouse}) EXPECT_EQ(caption(row)->textColor(), kBlue) << kScratchNames[row];
}

TEST_F(ScoringTest, ScratchEntersZeroInAnOpenCategoryAndEndsTheTurn) {
  // No entry chosen.
  click(label("Label1"));
  EXPECT_TRUE(filledRows().empty());
  EXPECT_EQ(label("lblTotalv")->text(), "");

  // Before any roll.
  scratch("Kor-Vex");
  EXPECT_EQ(filledRows(), std::vector<Row>{kKorvex});
  EXPECT_EQ(value(kKorvex)->text(), "0");
  EXPECT_EQ(label("lblTotalv")->text(), "0");
  expectTurnEnded();

  // In a turn whose dice would score.
  rollTo({6, 6, 6, 6, 6});
  scratch("Sixes");
  EXPECT_EQ(value(kSixes)->text(), "0");
  expectTurnEnded();

  // A filled category keeps its value and the turn goes on.
  rollTo({1, 1, 1, 1, 1});
  clickCategory(kAces);
  rollTo({1, 1, 1, 1, 2});
  scratch("Aces");
  EXPECT_EQ(value(kAces)->text(), "5");
  EXPECT_EQ(state().numrolls, 2);
  EXPECT_EQ(filledRows(), (std::vector<Row>{kAces, kSixes, kKorvex}));
}

TEST_F(ScoringTest, UpperBonusNeedsMoreThan52AndTheTotalCountsItOnce) {
  struct Entry {
    Row row;
    Dice dice;
  };
  struct Case {
    std::vector<Entry> entries;
    QString bonus, total;            // after the entries
    QString finalBonus, finalTotal;  // after the rest is scratched
  };
  const Case cases[] = {
      {{{kSixes, {6, 6, 6, 6, 6}}, {kFives, {5, 5, 5, 5, 1}}, {kDueces, {2, 1, 1, 1, 1}}, {kChance, {6, 6, 6, 6, 5}}},
       "",
       "81",
       "0",
       "81"},
      {{{kSixes, {6, 6, 6, 6, 6}}, {kFives, {5, 5, 5, 5, 1}}, {kThrees, {3, 1, 1, 1, 1}}, {kChance, {6, 6, 6, 6, 5}}},
       "35",
       "117",
       "35",
       "117"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("total " + c.finalTotal.toStdString());
    restartProgram();
    services_.typedNames = {"Player"};
    services_.prompts.clear();
    EXPECT_EQ(label("lblTotalv")->text(), "");
    std::vector<Row> entered;
    for (const Entry& e : c.entries) {
      rollTo(e.dice);
      clickCategory(e.row);
      entered.push_back(e.row);
    }
    EXPECT_EQ(label("lblBonusv")->text(), c.bonus);
    EXPECT_EQ(label("lblTotalv")->text(), c.total);
    scratchAllBut(entered);
    EXPECT_EQ(state().cnt, "True");
    EXPECT_EQ(label("lblBonusv")->text(), c.finalBonus);
    EXPECT_EQ(label("lblTotalv")->text(), c.finalTotal);
    EXPECT_EQ(state().total1, c.finalTotal.toInt());
    EXPECT_EQ(services_.prompts.size(), 2) << "one name asked for";
  }
}

// The thirteenth entry may come from inside an ordering chain: the game ends
// there and the rest of the chain enters nothing more.
TEST_F(ScoringTest, ThirteenthEntryEndsTheGame) {
  struct Case {
    Row last;
    Dice dice;
    int value;
  };
  const Case cases[] = {
      {kFullHouse, {3, 5, 3, 5, 3}, 25}, {kFourKind, {2, 6, 6, 6, 6}, 26}, {kSmall, {4, 3, 2, 6, 1}, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(kScratchNames[c.last]);
    restartProgram();
    services_.typedNames = {"Player"};
    services_.prompts.clear();
    scratchAllBut({c.last});
    EXPECT_EQ(state().cnt, "False");
    EXPECT_TRUE(button("cmdRoll")->isEnabled());

    rollTo(c.dice);
    clickCategory(c.last);
    EXPECT_EQ(value(c.last)->text(), QString::number(c.value));
    EXPECT_EQ(state().cnt, "True");
    EXPECT_EQ(label("lblTotalv")->text(), QString::number(c.value));
    EXPECT_EQ(services_.prompts.size(), 2) << "one name asked for";
    EXPECT_FALSE(button("cmdRoll")->isEnabled());
    for (int row = 0; row < kRows; ++row) {
      EXPECT_FALSE(label(kCaptionLabels[row])->isVisible()) << kCaptionLabels[row];
      EXPECT_FALSE(label(kValueLabels[row])->isVisible()) << kValueLabels[row];
    }
    for (int place = 0; place < 10; ++place) {
      EXPECT_TRUE(label(QStringLiteral("nme%1").arg(place).toLatin1().constData())->isVisible()) << place;
      EXPECT_TRUE(label(QStringLiteral("scr%1").arg(place).toLatin1().constData())->isVisible()) << place;
    }
  }
}

}  // namespace
}  // namespace korvex::test
