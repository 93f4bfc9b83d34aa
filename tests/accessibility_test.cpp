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

void expectNames(const std::vector<Expected>& expected, const std::function<QWidget*(const char*)>& find) {
  for (const Expected& e : expected) EXPECT_EQ(accessibleName(find(e.control)).toStdString(), e.name) << e.control;
}

// What a screen reader reads after each step of a game: a roll, a hold, an
// entry and the game end.
TEST_F(Accessibility, NamesFollowTheGame) {
  const auto control = [this](const char* name) { return find<QWidget>(name); };
  services_.typedNames = {QStringLiteral("Ann")};

  SCOPED_TRACE("start");
  expectNames({{"imgThird", "Die 3: not rolled yet"},
               {"cmdThird", "Die 3: not rolled yet"},
               {"lblcounterv", "0 of 3 rolls taken"},
               {"lbl1", "Aces: open"},
               {"lblKorvexv", "Kor-Vex: open"},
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
    expectNames({{"imgFourth", "Die 4: five, held"},
                 {"cmdFourth", "Die 4: five, held"},
                 {"imgFirst", "Die 1: three, rolling"},
                 {"lblcounterv", "1 of 3 rolls taken"}},
                control);
  }

  for (const char* hold : {"cmdFirst", "cmdSecond", "cmdThird", "cmdFifth"}) click(button(hold));
  roll();
  {
    SCOPED_TRACE("after a roll");
    expectNames({{"imgFirst", "Die 1: three, held"},
                 {"lblcounterv", "2 of 3 rolls taken"},
                 {"lbl3", "Threes: open, suggested"},
                 {"lbl5", "Fives: open, suggested"},
                 {"lbl1", "Aces: open"},
                 {"lbl3kind", "3 of a Kind: open, suggested"},
                 {"LblFullhouse", "Full House: open, suggested"},
                 {"lblSmall", "Small Straight: open"},
                 {"lblChance", "Chance: open, suggested"}},
                control);
  }

  click(label("LblFullhouse"));
  {
    SCOPED_TRACE("after an entry");
    expectNames({{"LblFullhouse", "Full House: entered 25"},
                 {"lblFullhousev", "Full House: entered 25"},
                 {"lbl3", "Threes: open"},
                 {"lblcounterv", "0 of 3 rolls taken"},
                 {"lblTotalv", "Total: 25"},
                 {"lblBonusv", "Bonus: none yet"}},
                control);
  }

  scratchList()->setCurrentIndex(0);
  EXPECT_EQ(accessibleName(label("Label1")), "Scratch Aces");
  for (int row = 0; row < 13; ++row) {
    if (row != 8) scratch(scratchList()->itemText(row));
  }
  {
    SCOPED_TRACE("at the game end");
    expectNames({{"nme1", "Place 1: Ann, 25"},
                 {"scr1", "Place 1: Ann, 25"},
                 {"nme2", "Place 2: empty"},
                 {"lblBonusv", "Bonus: 0"},
                 {"lblTotalv", "Total: 25"},
                 {"lbl1", "Aces: entered 0"}},
                control);
  }

  chooseMenu("mnuFileItem_0");
  {
    SCOPED_TRACE("after New Game");
    expectNames({{"lbl1", "Aces: open"}, {"lblTotalv", "Total: none yet"}, {"nme1", "Place 1: empty"}}, control);
  }
}

// Every control of the window is in the accessible tree under a name of its
// own; the hold buttons no longer all read "<Roll>".
TEST_F(Accessibility, TreeNamesEveryControl) {
  roll();
  const QStringList tree = accessibleTree(window().centralWidget());
  const QList<QWidget*> controls = window().centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  QStringList controlNodes;
  for (const QString& line : tree) {
    if (line.startsWith(QStringLiteral("  ")) && !line.startsWith(QStringLiteral("    "))) controlNodes << line;
  }
  ASSERT_EQ(controlNodes.size(), controls.size()) << tree.join('\n').toStdString();
  for (const QString& node : controlNodes) EXPECT_FALSE(node.section('|', 1, 1).isEmpty()) << node.toStdString();
  for (int die = 1; die <= 5; ++die) {
    const QString expected = QStringLiteral("Die %1: ").arg(die);
    EXPECT_TRUE(accessibleName(button(kHoldButtons[die - 1])).startsWith(expected)) << die;
  }
  EXPECT_TRUE(tree.contains(QStringLiteral("  Button|Die 2: %1|Holds or releases die 2")
                                .arg(accessibleName(image("imgSecond")).section(": ", 1))));
}

// Names are not drawn: choosing in the list renames "Scratch:" but paints
// none of it beyond the strip the list overlaps.
TEST_F(Accessibility, NamingRepaintsNothing) {
  Repainted painted;
  label("Label1")->installEventFilter(&painted);
  QApplication::processEvents();
  painted.region = {};
  scratchList()->setCurrentIndex(3);
  QApplication::processEvents();
  EXPECT_EQ(accessibleName(label("Label1")), "Scratch Fours");
  EXPECT_TRUE(painted.region.subtracted(scratchList()->geometry()).isEmpty());
}

}  // namespace
}  // namespace korvex::test
