#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "fixture.h"

namespace korvex::test {
namespace {

using Accessibility = GameTest;

struct Expected {
  const char* control;
  const char* name;
};

// A mismatch does not stop the loop, so one run reports each wrong name in the list, with the
// control it belongs to.
void expectNames(const std::vector<Expected>& expected, const std::function<QWidget*(const char*)>& find) {
  for (const Expected& e : expected) EXPECT_EQ(accessibleName(find(e.control)).toStdString(), e.name) << e.control;
}

// What a screen reader reads after each step of a game: a roll, a hold, an
// entry and the game end.
TEST_F(Accessibility, NamesFollowTheGame) {
  const auto control = [this](const char* name) { return find<QWidget>(name); };
  services_.typedNames = {QStringLiteral("Ann")};

  SCOPED_TRACE("start");
  expectNames({{"cmdThird", "Die 3: not rolled yet"},
               {"lblcounterv", "0 of 3 rolls taken"},
               {"lbl1", "Aces: open"},
               {"lblKorvex", "Kor-Vex: open"},
               {"lblBonusv", "Bonus: none yet"},
               {"lblTotalv", "Total: none yet"},
               {"Label1", "Scratch: no category chosen"},
               {"nme1", "Place 1: empty"}},
              control);

  roll();
  setRolledDice({3, 3, 3, 5, 5});
  click(button("cmdFourth"));
  {
    SCOPED_TRACE("after a hold");
    expectNames({{"cmdFourth", "Die 4: five, held"},
                 {"cmdFirst", "Die 1: three, not held"},
                 {"lblcounterv", "1 of 3 rolls taken"}},
                control);
  }

  for (const char* hold : {"cmdFirst", "cmdSecond", "cmdThird", "cmdFifth"}) click(button(hold));
  roll();
  {
    SCOPED_TRACE("after a roll");
    expectNames({{"cmdFirst", "Die 1: three, held"},
                 {"lblcounterv", "2 of 3 rolls taken"},
                 {"lbl3", "Threes: 9 if entered"},
                 {"lbl5", "Fives: 10 if entered"},
                 {"lbl1", "Aces: open"},
                 {"lbl3kind", "3 of a Kind: 19 if entered"},
                 {"LblFullhouse", "Full House: 25 if entered"},
                 {"lblSmall", "Small Straight: open"},
                 {"lblChance", "Chance: 19 if entered"}},
                control);
  }

  click(label("LblFullhouse"));
  {
    SCOPED_TRACE("after an entry");
    expectNames({{"LblFullhouse", "Full House: entered 25"},
                 {"lbl3", "Threes: open"},
                 {"lblcounterv", "0 of 3 rolls taken"},
                 {"lblTotalv", "Total: 25"},
                 {"lblBonusv", "Bonus: none yet"}},
                control);
  }

  scratchList()->setCurrentIndex(0);
  EXPECT_EQ(accessibleName(label("Label1")), "Scratch Aces");
  // The entry that fills the card is read before the game ends: the bonus
  // turns to 0 only with the end.
  QString bonusAtEntry;
  const QMetaObject::Connection reading =
      QObject::connect(&window(), &frmPlay::happened, &window(), [&](const GameEvent& event) {
        if (event.kind == GameEvent::Kind::kEntry) bonusAtEntry = accessibleName(label("lblBonusv"));
      });
  for (int row = 0; row < 13; ++row) {
    if (row != 8) scratch(scratchList()->itemText(row));
  }
  QObject::disconnect(reading);
  EXPECT_EQ(bonusAtEntry.toStdString(), "Bonus: none yet") << "at the last entry";
  {
    SCOPED_TRACE("at the game end");
    expectNames({{"nme1", "Place 1: Ann, 25"},
                 {"nme2", "Place 2: empty"},
                 {"lblBonusv", "Bonus: 0"},
                 {"lblTotalv", "Total: 25"},
                 {"lbl1", "Aces: entered 0"}},
                control);
  }

  chooseMenu("mnuFileItem_0");
  {
    SCOPED_TRACE("after New Game");
    expectNames({{"lbl1", "Aces: open"},
                 {"lblTotalv", "Total: none yet"},
                 {"nme1", "Place 1: empty"},
                 {"cmdFirst", "Die 1: not rolled yet"},
                 {"cmdFifth", "Die 5: not rolled yet"}},
                control);
  }
  // The dice show the faces 1 to 5 until the new game rolls them, whatever
  // the game before left.
  scratch(QStringLiteral("Aces"));
  {
    SCOPED_TRACE("after a scratch before the first roll");
    expectNames({{"lbl1", "Aces: entered 0"}, {"cmdThird", "Die 3: not rolled yet"}}, control);
  }
}

// Every object of the window's client area is in the accessible tree under a
// name of its own: a row of the card, a place of the list and the counter
// are each one object, the captions beside them are not read twice, and the
// hold buttons no longer all read "<Roll>".
TEST_F(Accessibility, TreeHasOneObjectPerRowAndPlace) {
  services_.typedNames = {QStringLiteral("Ann")};
  roll();
  QStringList names;
  for (const QString& line : accessibleTree(window().centralWidget())) {
    // Two spaces of indent mean one level below the central widget; four or more mean deeper
    // objects, which are passed over here.
    if (line.startsWith(QStringLiteral("  ")) && !line.startsWith(QStringLiteral("    "))) {
      // A line reads role|name|description, so field 1 is the name.
      names << line.section('|', 1, 1);
    }
  }
  // Matches by the start of the name, because the rest can depend on the random dice.
  const auto count = [&names](const QString& start) {
    return std::count_if(names.begin(), names.end(), [&start](const QString& n) { return n.startsWith(start); });
  };
  // The colon matters: "Place 1:" does not match "Place 10:", so each is counted apart.
  for (const QString& start : {QStringLiteral("Aces:"), QStringLiteral("Chance:"), QStringLiteral("Die 2:"),
                               QStringLiteral("Bonus:"), QStringLiteral("Total:"), QStringLiteral("Place 1:"),
                               QStringLiteral("Place 10:"), QStringLiteral("1 of 3 rolls taken")}) {
    EXPECT_EQ(count(start), 1) << start.toStdString() << "\n" << names.join('\n').toStdString();
  }
  // These are compared with whole names, so "Bonus" does not match "Bonus: none yet". The empty
  // string catches an object without a name.
  for (const QString& stray : {QStringLiteral("You have taken"), QStringLiteral("rolls."), QStringLiteral("Bonus"),
                               QStringLiteral("Total"), QString()}) {
    EXPECT_FALSE(names.contains(stray)) << stray.toStdString();
  }
  // Returns how many repeats it took out, so 0 means that the names were distinct. It changes the
  // list, hence its place after the other checks.
  EXPECT_EQ(names.removeDuplicates(), 0) << names.join('\n').toStdString();
  // The face is random, so the text after "Die 2: " is taken from the button's own name and put
  // into the expected line.
  EXPECT_TRUE(accessibleTree(window().centralWidget())
                  .contains(QStringLiteral("  Button|Die 2: %1|Holds or releases die 2")
                                .arg(accessibleName(button("cmdSecond")).section(": ", 1))));
}

// One sentence per command, for a player who cannot see the dice: a
// notification object that the screen reader speaks as it appears.
TEST_F(Accessibility, EachCommandIsSpokenInOneSentence) {
  services_.typedNames = {QStringLiteral("Ann")};
  QWidget* announcer = find<QWidget>("announcer");
  ASSERT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
  // Pending events are run first, so that work a command left in the queue is done before the
  // sentence is read.
  const auto spoken = [announcer] {
    QApplication::processEvents();
    return accessibleName(announcer).toStdString();
  };
  // Indexed by the face itself; the empty entry fills index 0, as faces start at 1.
  const char* const faces[] = {"", "one", "two", "three", "four", "five", "six"};
  const auto dice = [this] {
    const StateRecord& r = state();
    return QStringLiteral("%1 %2 %3 %4 %5").arg(r.roll1).arg(r.roll2).arg(r.roll3).arg(r.roll4).arg(r.roll5);
  };

  roll();
  EXPECT_EQ(spoken(), "Rolled " + dice().toStdString() + ". Held: none. 2 rolls left.");
  click(button("cmdThird"));
  EXPECT_EQ(spoken(), std::string("Die 3, ") + faces[state().roll3] + ", held.");
  click(button("cmdSecond"));
  EXPECT_EQ(spoken(), std::string("Die 2, ") + faces[state().roll2] + ", held.");
  roll();
  // The dice are listed by position, not in the order they were held: die 3 was clicked before die
  // 2.
  EXPECT_EQ(spoken(), "Rolled " + dice().toStdString() + ". Held: dice 2, 3. 1 roll left.");
  click(button("cmdSecond"));
  EXPECT_EQ(spoken(), std::string("Die 2, ") + faces[state().roll2] + ", not held.");
  roll();
  EXPECT_EQ(spoken(), "Rolled " + dice().toStdString() + ". Held: dice 3. No rolls left.");
  // Taken before the entry, while the state still holds the dice of this turn. It is also the
  // total, as the card was empty.
  const std::string sum = std::to_string(state().roll1 + state().roll2 + state().roll3 + state().roll4 + state().roll5);
  click(label("lblChance"));
  EXPECT_EQ(spoken(), "Chance: " + sum + " entered. Total " + sum + ".");
  scratch(QStringLiteral("Kor-Vex"));
  EXPECT_EQ(spoken(), "Kor-Vex scratched. Total " + sum + ".");
  for (int row = 0; row < kRows; ++row) {
    if (row != kChance && row != kKorvex) scratch(scratchList()->itemText(row));
    // Events run after each scratch, as they would between a player's separate commands.
    QApplication::processEvents();
  }
  EXPECT_EQ(spoken(), "Large Straight scratched. Total " + sum + ". Game over. Total " + sum +
                          ", place 1 on the high-score list.");
  // The announcer has to stay visible to be offered to a screen reader, yet takes no room in the
  // window.
  EXPECT_TRUE(announcer->isVisible());
  EXPECT_EQ(announcer->size(), QSize(0, 0));
}

// Names are not drawn: choosing in the list renames "Scratch:" but paints
// none of it beyond the strip the list overlaps.
TEST_F(Accessibility, NamingRepaintsNothing) {
  Repainted painted;
  label("Label1")->installEventFilter(&painted);
  QApplication::processEvents();
  // Drops whatever was painted while the window settled, so that the region holds just what the
  // choice below causes.
  painted.region = {};
  scratchList()->setCurrentIndex(3);
  QApplication::processEvents();
  EXPECT_EQ(accessibleName(label("Label1")), "Scratch Fours");
  EXPECT_TRUE(painted.region.subtracted(scratchList()->geometry()).isEmpty());
}

}  // namespace
}  // namespace korvex::test
