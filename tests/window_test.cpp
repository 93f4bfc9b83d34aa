/*
 * Drives the game window with clicks, keys and menu choices, then compares what its widgets show
 * with the values that state() returns. Tests about dice copy the program's random source just
 * before an action and repeat the expected draws on the copy, so both the dice and the number of
 * draws can be checked without fixed numbers. That copy has to be taken after the setup steps and
 * before the action under test, because the program's own source moves on with each draw. Tests
 * that rebuild the window compare a snapshot, the pictures or the stored offset file before and
 * after.
 */
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "fixture.h"
#include "ui/art/dieface.h"
#include "ui/art/eyeicon.h"
#include "ui/runtime/randomsource.h"

namespace korvex::test {
namespace {

using Window = GameTest;

TEST_F(Window, IsBuiltAsLaidOut) {
  EXPECT_EQ(window().windowTitle(), "Kor-Vex");
  EXPECT_EQ(window().centralWidget()->size(), QSize(484, 382));
  EXPECT_EQ(window().pos(), QPoint(72, 78));

  struct Place {
    const char* name;
    QRect geometry;
    const char* text;
  };
  // An empty text is an expectation too: the counter and the score fields start blank, not at 0.
  const Place labels[] = {
      {"Label2", {8, 192, 49, 25}, "You have taken"},
      {"lblcounterv", {8, 224, 17, 17}, ""},
      {"Label3", {8, 240, 41, 17}, "rolls."},
      {"lblScore", {176, 176, 105, 25}, "Scores"},
      {"Label1", {368, 160, 65, 17}, "Scratch:"},
      {"lbl1", {112, 216, 73, 17}, "Aces"},
      {"lbl6v", {192, 296, 57, 17}, ""},
      {"lblBonus", {112, 312, 41, 17}, "Bonus"},
      {"lblTotalv", {248, 336, 65, 17}, ""},
      {"lblSmall", {296, 264, 73, 17}, "Small Straight"},
      {"lblChancev", {376, 312, 57, 17}, ""},
      {"LblFullhouse", {296, 248, 73, 17}, "Full House"},
  };
  for (const Place& p : labels) {
    // Names the label in any failure message, since the checks in this loop read the same for each
    // entry.
    SCOPED_TRACE(p.name);
    EXPECT_EQ(label(p.name)->geometry(), p.geometry);
    EXPECT_EQ(label(p.name)->text(), QString::fromUtf8(p.text));
    EXPECT_TRUE(label(p.name)->isVisible());
    EXPECT_TRUE(showsWhole(*label(p.name)));
  }
  EXPECT_EQ(label("Label1")->textColor(), QColor(255, 0, 0));
  EXPECT_EQ(button("cmdRoll")->geometry(), QRect(8, 144, 97, 49));
  EXPECT_EQ(button("cmdThird")->geometry(), QRect(224, 80, 57, 25));
  EXPECT_EQ(image("imgFifth")->geometry(), QRect(392, 8, 78, 73));
  EXPECT_EQ(scratchList()->count(), 13);
  // Indexes count from 0, so 9 is the tenth of the 13 entries; the -1 below means that no entry is
  // chosen.
  EXPECT_EQ(scratchList()->itemText(9), "Small Straight");
  EXPECT_EQ(scratchList()->currentIndex(), -1);
  for (const char* place : {"nme1", "scr1", "nme0", "scr0"}) EXPECT_FALSE(label(place)->isVisible()) << place;
  EXPECT_EQ(label("nme0")->geometry(), QRect(112, 360, 169, 17));
  // The picture starts 64 pixels left of the window's edge and is 78 wide, so 14 pixels would
  // reach into view if it were not hidden.
  EXPECT_EQ(image("main")->geometry(), QRect(-64, 296, 78, 73));
  EXPECT_FALSE(image("main")->isVisible());

  EXPECT_EQ(menuItem("mnuFileItem_0")->text(), "&New Game");
  EXPECT_EQ(menuItem("mnuFileItem_0")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(menuItem("mnuFileItem_1")->shortcut(), QKeySequence("Ctrl+H"));
  EXPECT_EQ(menuItem("mnuFileItem_3")->text(), "E&xit");
  EXPECT_EQ(menuItem("mnuFileItem_3")->shortcut(), QKeySequence("Ctrl+X"));
  // Index 2 has no action under this name, yet Exit keeps index 3, so menu items must not be
  // renumbered to close the gap.
  EXPECT_EQ(window().findChild<QAction*>("mnuFileItem_2"), nullptr);
  EXPECT_TRUE(menuItem("mnuOptionsItem_0")->isChecked());
  EXPECT_TRUE(menuItem("mnuOptionsItem_1")->isChecked());
  EXPECT_EQ(menuItem("mnuHelpItem_1")->text(), "Context &Sensitive Help");
}

// The eye, at both of its sizes, comes once the window is painted.
TEST_F(Window, TakesTheEyeAsItsIconOncePainted) {
  // Waiting runs the event loop, which lets the paint event arrive; without it the icon could
  // still be null here.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window().windowIcon().isNull(); }));
  for (const int size : {16, 32}) {
    SCOPED_TRACE(size);
    // QImage equality also compares the pixel format, so both sides are brought to ARGB32 first.
    EXPECT_EQ(window().windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
              drawEyeImage(size).convertToFormat(QImage::Format_ARGB32));
  }
}

// At start the dice show faces 1 .. 5 while their values are all 0, and the
// game waits for its first roll.
TEST_F(Window, StartsReadyWithFacesOneToFive) {
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kDieImages[i]);
    // Index 0 is matched with dice1.bmp and index 4 with dice5.bmp, so face 6 is not among the
    // starting pictures.
    EXPECT_EQ(image(kDieImages[i])->picture(), QImage(QStringLiteral(KORVEX_RUNTIME_DIR "/dice%1.bmp").arg(i + 1)));
    EXPECT_FALSE(button(kHoldButtons[i])->isEnabled());
    EXPECT_EQ(button(kHoldButtons[i])->text(), "<Roll>");
  }
  EXPECT_EQ(state().roll1, 0);
  EXPECT_EQ(state().roll5, 0);
  EXPECT_EQ(state().numrolls, 0);
  EXPECT_TRUE(button("cmdRoll")->isEnabled());
  EXPECT_EQ(label("lblcounterv")->text(), "");
  EXPECT_TRUE(state().commit == "False");
  EXPECT_TRUE(state().cnt == "False");
}

// The states of a turn: what each roll leaves enabled and shown.
TEST_F(Window, TurnMovesThroughItsStates) {
  struct Step {
    const char* counter;
    bool rollEnabled;
    bool holdsEnabled;
    const char* holdCaption;
  };
  // No hold is clicked between these rolls, so the captions change to "<Hold>" on the third roll
  // by that roll alone, as the holds and Roll are switched off.
  const Step afterRoll[] = {{"1", true, true, "<Roll>"}, {"2", true, true, "<Roll>"}, {"3", false, false, "<Hold>"}};
  for (const Step& s : afterRoll) {
    SCOPED_TRACE(s.counter);
    roll();
    EXPECT_EQ(label("lblcounterv")->text(), s.counter);
    EXPECT_EQ(button("cmdRoll")->isEnabled(), s.rollEnabled);
    for (const char* hold : kHoldButtons) {
      EXPECT_EQ(button(hold)->isEnabled(), s.holdsEnabled);
      EXPECT_EQ(button(hold)->text(), s.holdCaption);
    }
  }
  // The end of a turn: the counter shows 0, Roll is back, holds off.
  scratch("Chance");
  EXPECT_EQ(label("lblcounterv")->text(), "0");
  EXPECT_EQ(state().numrolls, 0);
  EXPECT_TRUE(button("cmdRoll")->isEnabled());
  for (const char* hold : kHoldButtons) {
    EXPECT_FALSE(button(hold)->isEnabled());
    EXPECT_EQ(button(hold)->text(), "<Hold>");
  }
  // A disabled Roll button takes no click; Enter does not press it either.
  scratch("Aces");
  roll();
  roll();
  roll();
  // Kept to compare after the extra click and key press. A die could land on the same face by
  // chance, so the roll count is checked along with it.
  const std::int16_t dice = state().roll1;
  roll();
  QTest::keyClick(&window(), Qt::Key_Return);
  EXPECT_EQ(state().numrolls, 3);
  EXPECT_EQ(state().roll1, dice);
}

TEST_F(Window, HoldButtonsToggleCaptionAndHoldState) {
  roll();
  click(button("cmdSecond"));
  EXPECT_EQ(button("cmdSecond")->text(), "<Hold>");
  EXPECT_TRUE(state().var2 == "Hold");
  // The neighbouring die must stay on "Roll": a click changes only its own die.
  EXPECT_TRUE(state().var1 == "Roll");
  click(button("cmdSecond"));
  EXPECT_EQ(button("cmdSecond")->text(), "<Roll>");
  EXPECT_TRUE(state().var2 == "Roll");
}

// Held dice keep their values and pictures and draw nothing from the source;
// the others take one draw each, in die order.
TEST_F(Window, RollDrawsOnlyForDiceThatRoll) {
  roll();
  click(button("cmdSecond"));
  click(button("cmdFourth"));
  const QImage second = image("imgSecond")->picture();
  const std::int16_t held2 = state().roll2;
  const std::int16_t held4 = state().roll4;

  // A copy, so drawing from it leaves the program's source alone. With dice 2 and 4 held, its
  // three draws must match dice 1, 3 and 5 in that order.
  RandomSource expected = runtime_->random;
  roll();
  EXPECT_EQ(state().roll1, expected.nextWhole(6));
  EXPECT_EQ(state().roll2, held2);
  EXPECT_EQ(state().roll3, expected.nextWhole(6));
  EXPECT_EQ(state().roll4, held4);
  EXPECT_EQ(state().roll5, expected.nextWhole(6));
  // Equal states show that the roll took three draws and no more; a draw spent on a held die would
  // leave the two sources apart.
  EXPECT_EQ(runtime_->random.state(), expected.state());
  EXPECT_EQ(image("imgSecond")->picture(), second);
  EXPECT_EQ(image("imgFirst")->picture(),
            drawDieFace(state().roll1).convertToFormat(image("imgFirst")->picture().format()));
}

TEST_F(Window, AllDiceHeldStillCountsAsARoll) {
  roll();
  for (const char* hold : kHoldButtons) click(button(hold));
  // Taken after the first roll, which does draw; the two rolls that follow must leave it unchanged
  // while the counter goes from 1 to 3.
  const std::uint32_t before = runtime_->random.state();
  roll();
  roll();
  EXPECT_EQ(runtime_->random.state(), before);
  EXPECT_EQ(label("lblcounterv")->text(), "3");
  EXPECT_FALSE(button("cmdRoll")->isEnabled());
  EXPECT_EQ(button("cmdThird")->text(), "<Hold>");
}

// The first roll of a turn rolls all five dice, also those held when the
// previous turn ended.
TEST_F(Window, FirstRollOfATurnRollsEveryDie) {
  roll();
  for (const char* hold : kHoldButtons) click(button(hold));
  scratch("Chance");
  // Copied after the turn has ended, so that the next five draws are those of the new turn's first
  // roll.
  RandomSource expected = runtime_->random;
  roll();
  const std::int16_t dice[5] = {state().roll1, state().roll2, state().roll3, state().roll4, state().roll5};
  for (const std::int16_t die : dice) EXPECT_EQ(die, expected.nextWhole(6));
  // This die was set to "Hold" above, so finding "Roll" shows that the new turn cleared the hold
  // as well as rolling the die.
  EXPECT_TRUE(state().var3 == "Roll");
  EXPECT_EQ(button("cmdThird")->text(), "<Roll>");
}

TEST_F(Window, EnterPressesRoll) {
  button("cmdFirst")->setFocus();
  // Return is sent to the window and the keypad's Enter to the button itself; each has to count as
  // one roll, giving 1 and then 2.
  QTest::keyClick(&window(), Qt::Key_Return);
  EXPECT_EQ(label("lblcounterv")->text(), "1");
  QTest::keyClick(button("cmdRoll"), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(label("lblcounterv")->text(), "2");
}

TEST_F(Window, TwoStartsRollTheSameDice) {
  const auto play = [this] {
    roll();
    // Holding a die between the rolls makes the second roll draw for four dice instead of five, so
    // the comparison covers a hold too.
    click(button("cmdFirst"));
    roll();
    return std::vector<int>{state().roll1, state().roll2, state().roll3, state().roll4, state().roll5};
  };
  const std::vector<int> first = play();
  // An unload stores the roll offset in this file, so it is removed before the second start to
  // give both runs the same beginning.
  QFile::remove(path("hscore.scr"));
  restartProgram();
  EXPECT_EQ(play(), first);
}

TEST_F(Window, NewGameGivesAFreshlyBuiltWindow) {
  const std::string fresh = snapshot(window()).toStdString();
  roll();
  click(button("cmdThird"));
  click(label("lbl1"));
  scratchList()->setCurrentIndex(4);
  chooseMenu("mnuOptionsItem_0");
  chooseMenu("mnuOptionsItem_1");
  chooseMenu("mnuFileItem_1");
  window().move(200, 150);
  // Guards the comparison below: if the snapshot did not notice these changes, its equality after
  // New Game would prove nothing.
  ASSERT_NE(snapshot(window()).toStdString(), fresh);

  chooseMenu("mnuFileItem_0");
  EXPECT_EQ(snapshot(window()).toStdString(), fresh);
  EXPECT_EQ(state().numrolls, 0);
  // The click on lbl1 above was on the Aces row, so its value has to be back at 0 as well.
  EXPECT_TRUE(state().ones == Variant::integer(0));
  EXPECT_FALSE(window().findChild<QTimer*>("Timer1")->isActive());

  // The keyboard focus goes back where a fresh window puts it.
  scratchList()->setFocus();
  chooseMenu("mnuFileItem_0");
  EXPECT_EQ(snapshot(window()).toStdString(), fresh);
}

// A face file that is missing or unreadable is drawn by the program, as the
// shipped file shows it.
TEST_F(Window, MissingFaceFileIsDrawnByTheProgram) {
  QTemporaryDir dir;
  for (int f = 1; f <= 6; ++f) {
    // Works on copies in a temporary directory, so the shipped pictures are not touched by the
    // removal and overwriting below.
    QFile::copy(QStringLiteral(KORVEX_RUNTIME_DIR "/dice%1.bmp").arg(f),
                dir.filePath(QStringLiteral("dice%1.bmp").arg(f)));
  }
  QFile::remove(dir.filePath("dice2.bmp"));
  QFile broken(dir.filePath("dice3.bmp"));
  // Truncating leaves a file that exists but holds no image, which is the unreadable case;
  // dice2.bmp is the missing one.
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("not a picture");
  broken.close();
  // The new directory is set before New Game because the faces are looked up again when the window
  // is set up afresh.
  runtime_->programDir = dir.path();
  chooseMenu("mnuFileItem_0");

  const QImage shipped2(QStringLiteral(KORVEX_RUNTIME_DIR "/dice2.bmp"));
  const QImage shipped3(QStringLiteral(KORVEX_RUNTIME_DIR "/dice3.bmp"));
  EXPECT_EQ(image("imgSecond")->picture().convertToFormat(shipped2.format()), shipped2);
  EXPECT_EQ(image("imgThird")->picture().convertToFormat(shipped3.format()), shipped3);
  // A replaced face is read from its file.
  QImage own(78, 73, QImage::Format_RGB32);
  own.fill(Qt::red);
  ASSERT_TRUE(own.save(dir.filePath("dice4.bmp")));
  // Another New Game is needed for the picture saved just now to be picked up.
  chooseMenu("mnuFileItem_0");
  EXPECT_EQ(image("imgFourth")->picture().convertToFormat(own.format()), own);
}

// Exit, New Game and closing the window each store a new roll offset once.
TEST_F(Window, EveryUnloadStoresOneOffset) {
  // Returns the size of the offset file in bytes, or 0 when there is no file, so a missing and an
  // empty file count alike.
  const auto offsetWrites = [this] {
    QFile file(path("hscore.scr"));
    return file.exists() ? file.size() : 0;
  };
  ASSERT_EQ(offsetWrites(), 0);
  for (const char* how : {"new game", "close", "exit"}) {
    SCOPED_TRACE(how);
    restartProgram();
    // Has to be copied before the unload, which itself draws the new offset; the single draw of
    // nextWhole(200) below then predicts it.
    RandomSource expected = runtime_->random;
    if (QString(how) == "new game") chooseMenu("mnuFileItem_0");
    if (QString(how) == "close") window().close();
    if (QString(how) == "exit") chooseMenu("mnuFileItem_3");
    const std::int16_t drawn = static_cast<std::int16_t>(expected.nextWhole(200));
    EXPECT_TRUE(state().danumber == Variant::single(drawn));
    // The same size is expected on each pass, although the loop does not remove the file in
    // between.
    EXPECT_EQ(offsetWrites(), 2906);
    // New Game leaves a window open, and closing that one would be a further unload with its own
    // draw, so the repeated close is tried only after the other two.
    if (QString(how) != "new game") {
      EXPECT_FALSE(window().isVisible());
      window().close();
      // The copy has made one draw, so equal states show that closing an already closed window
      // drew no second offset.
      EXPECT_EQ(runtime_->random.state(), expected.state());
    }
  }
}

}  // namespace
}  // namespace korvex::test
