// Whole games played in the window by a seeded script, step by step as the
// player sees them. The same file is replayed through the game value alone
// (tests/play), so the window and the value are held to one record; with
// KORVEX_WRITE_WHOLE_GAMES set the window writes the file afresh.
#include <fstream>
#include <random>

#include "fixture.h"
#include "play/shown.h"

namespace korvex::test {
namespace {

const QColor kBlue(0, 0, 255);

class WholeGames : public GameTest {
 protected:
  Shown shown() {
    Shown s;
    const StateRecord r = state();
    const std::int16_t dice[5] = {r.roll1, r.roll2, r.roll3, r.roll4, r.roll5};
    const Variant* const holds[5] = {&r.var1, &r.var2, &r.var3, &r.var4, &r.var5};
    for (std::size_t die = 0; die < 5; ++die) {
      s.dice[die] = dice[die];
      s.held[die] = *holds[die] == "Hold";
      s.signHold[die] = button(kHoldButtons[die])->text() == "<Hold>";
    }
    s.holdsEnabled = button("cmdFirst")->isEnabled();
    s.rollEnabled = button("cmdRoll")->isEnabled();
    s.counter = shownOrDash(label("lblcounterv")->text().toStdString());
    for (std::size_t row = 0; row < kRows; ++row) {
      s.hints[row] = label(kCaptionLabels[row])->textColor() == kBlue;
      s.card[row] = shownOrDash(label(kValueLabels[row])->text().toStdString());
    }
    s.bonus = shownOrDash(label("lblBonusv")->text().toStdString());
    s.total = shownOrDash(label("lblTotalv")->text().toStdString());
    return s;
  }

  std::vector<int> openRows() {
    std::vector<int> open;
    for (int row = 0; row < kRows; ++row) {
      if (label(kValueLabels[row])->text().isEmpty()) open.push_back(row);
    }
    return open;
  }

  void step(const std::string& command) { steps_.push_back(command + kStepSeparator + line(shown())); }

  void hold(int die) {
    click(button(kHoldButtons[die - 1]));
    step("hold " + std::to_string(die));
  }
  void enter(int row) {
    click(label(kCaptionLabels[row]));
    step("enter " + std::to_string(row));
  }
  void scratchRow(int row) {
    scratch(label(kCaptionLabels[row])->text());
    step("scratch " + std::to_string(row));
  }

  // A game with turns of one to three rolls, holds between them, and now and
  // then a command the game does not take: a hold out of turn, a click on a
  // filled row or before a roll.
  void playGame(std::mt19937& pick) {
    auto chance = [&pick](int in) { return pick() % static_cast<unsigned>(in) == 0; };
    while (!openRows().empty()) {
      if (chance(12)) enter(static_cast<int>(pick() % kRows));
      if (chance(12)) hold(static_cast<int>(pick() % 5) + 1);
      const int rolls = static_cast<int>(pick() % 3) + 1;
      for (int r = 0; r < rolls; ++r) {
        if (r > 0) {
          for (int holds = static_cast<int>(pick() % 4); holds > 0; --holds) hold(static_cast<int>(pick() % 5) + 1);
        }
        roll();
        step("roll");
      }
      if (chance(6)) enter(static_cast<int>(pick() % kRows));
      const std::vector<int> open = openRows();
      if (open.empty()) break;
      const int row = open[pick() % open.size()];
      if (!chance(4)) enter(row);
      if (label(kValueLabels[row])->text().isEmpty()) scratchRow(row);
    }
    if (chance(2)) hold(1);
  }

  std::vector<std::string> steps_;
};

TEST_F(WholeGames, TheWindowShowsTheRecordedSteps) {
  std::mt19937 pick(28);
  for (int game = 0; game < 6; ++game) {
    if (game > 0) {
      chooseMenu("mnuFileItem_0");
      step("new");
    }
    playGame(pick);
  }
  if (qEnvironmentVariableIsSet("KORVEX_WRITE_WHOLE_GAMES")) {
    std::ofstream out(KORVEX_WHOLE_GAMES);
    for (const std::string& s : steps_) out << s << '\n';
  }
  std::ifstream file(KORVEX_WHOLE_GAMES);
  ASSERT_TRUE(file) << KORVEX_WHOLE_GAMES;
  std::size_t at = 0;
  for (std::string recorded; std::getline(file, recorded); ++at) {
    ASSERT_LT(at, steps_.size()) << "the window played fewer steps than recorded";
    ASSERT_EQ(steps_[at], recorded) << "step " << at + 1;
  }
  EXPECT_EQ(at, steps_.size());
}

}  // namespace
}  // namespace korvex::test
