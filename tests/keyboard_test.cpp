#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QWhatsThis>

#include "fixture.h"
#include "history/historystore.h"
#include "ui/platform/helpviewer.h"

namespace korvex::test {
namespace {

// The player at the keyboard: every key goes to the control that has the
// focus, as the desktop would send it.
class Keyboard : public GameTest {
 protected:
  QWidget* focused() { return QApplication::focusWidget(); }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(focused(), nullptr);
    QTest::keyClick(focused(), key, modifiers);
  }
  // Tab until `target` has the focus; a target Tab never reaches fails.
  void tabTo(QWidget* target) {
    for (int presses = 0; presses < 40 && focused() != target; ++presses) press(Qt::Key_Tab);
    ASSERT_EQ(focused(), target) << target->objectName().toStdString();
  }
  // Chooses the category at `row` in the drop-down list and scratches it.
  void scratchByKeys(int row) {
    tabTo(scratchList());
    press(Qt::Key_Home);
    for (int i = 0; i < row; ++i) press(Qt::Key_Down);
    EXPECT_EQ(scratchList()->currentIndex(), row);
    tabTo(label("Label1"));
    press(Qt::Key_Space);
  }
  void playWholeGame();
};

// Rolls with Enter, holds with the digit keys and enters every category with
// Space on its caption, or scratches it from the list where the dice do not
// fit, until the name box asks for a name.
void Keyboard::playWholeGame() {
  ASSERT_EQ(focused(), button("cmdRoll"));
  for (int row = 0; row < 13; ++row) {
    SCOPED_TRACE(kCaptionLabels[row]);
    press(Qt::Key_Return);
    EXPECT_EQ(state().numrolls, 1);
    press(Qt::Key_2);
    EXPECT_TRUE(state().var2 == "Hold");
    press(Qt::Key_Return);
    EXPECT_EQ(state().numrolls, 2);
    tabTo(label(kCaptionLabels[row]));
    press(Qt::Key_Space);
    if (label(kValueLabels[row])->text().isEmpty()) scratchByKeys(row);
    EXPECT_FALSE(label(kValueLabels[row])->text().isEmpty());
    EXPECT_EQ(state().numrolls, 0);
  }
}

TEST_F(Keyboard, WholeGameFromStartToTheNameBox) {
  services_.typedNames = {QStringLiteral("Keys")};
  playWholeGame();
  EXPECT_TRUE(services_.prompts.contains("Congratulations!  What is your name?"));
  EXPECT_EQ(label("nme1")->text(), "Keys");
  EXPECT_EQ(label("scr1")->text().toInt(), state().total1);
}

TEST_F(Keyboard, AGamePlayedByKeysIsKeptInTheHistory) {
  keepHistory(path(QStringLiteral("history.sqlite")));
  services_.typedNames = {QStringLiteral("Keys")};
  playWholeGame();
  recorder_->flush();
  const std::vector<GameRecord> games = history::HistoryStore(recorder_->path()).games();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_TRUE(games[0].finished);
  EXPECT_EQ(games[0].total, state().total1);
  EXPECT_EQ(games[0].place, 1);
  ASSERT_EQ(games[0].turns.size(), 13u);
  for (const Turn& turn : games[0].turns) {
    EXPECT_EQ(turn.rolls.size(), 2u);
    EXPECT_EQ(turn.holds, (std::vector<Held>{{false, true, false, false, false}}));
  }
}

TEST_F(Keyboard, TabVisitsTheControlsInScoreCardOrder) {
  press(Qt::Key_Return);
  QStringList visited;
  for (int i = 0; i < 21; ++i) {
    press(Qt::Key_Tab);
    visited << (focused() ? focused()->objectName() : QStringLiteral("null"));
  }
  EXPECT_EQ(visited.join(' ').toStdString(),
            "cmdFirst cmdSecond cmdThird cmdFourth cmdFifth lbl1 lbl2 lbl3 lbl4 lbl5 lbl6 lbl3kind lbl4kind "
            "LblFullhouse lblSmall lblLarge lblKorvex lblChance Scratch Label1 cmdRoll");
  // A mouse click on a caption leaves the focus where it was.
  click(label("lbl1"));
  EXPECT_EQ(focused(), button("cmdRoll"));
}

// Space goes through the click's own command: where a click cannot act,
// neither can Space.
TEST_F(Keyboard, SpaceOnACaptionThatCannotActChangesNothing) {
  struct Case {
    const char* when;
    std::vector<int> dice;  // empty: before the first roll of the turn
    const char* control;
  };
  const Case cases[] = {
      {"before the first roll", {}, "lbl1"},
      {"dice that do not fit", {1, 2, 3, 4, 6}, "lblKorvex"},
      {"dice that do not fit", {1, 2, 3, 4, 6}, "LblFullhouse"},
      {"no category chosen to scratch", {1, 2, 3, 4, 6}, "Label1"},
      {"a filled category", {2, 2, 3, 4, 6}, "lbl2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.when) + " " + c.control);
    chooseMenu("mnuFileItem_0");
    if (!c.dice.empty()) rollTo(c.dice);
    if (QString(c.when) == "a filled category") {
      click(label(c.control));
      ASSERT_EQ(label("lbl2v")->text(), "4");
      rollTo(c.dice);
    }
    tabTo(label(c.control));
    const QString before = snapshot(window());
    const std::int16_t rolls = state().numrolls;
    press(Qt::Key_Space);
    EXPECT_EQ(snapshot(window()).toStdString(), before.toStdString());
    EXPECT_EQ(state().numrolls, rolls);
  }
}

TEST_F(Keyboard, DigitsPressTheHoldButtonsOnlyWhileEnabled) {
  const auto holds = [this] {
    QString shown;
    for (const char* hold : kHoldButtons) shown += button(hold)->text();
    return shown + state().var1.display().c_str() + state().var5.display().c_str();
  };
  const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
  // Before the first roll and after the third the buttons are disabled.
  for (int rolls : {0, 3}) {
    SCOPED_TRACE(rolls);
    for (int r = 0; r < rolls; ++r) press(Qt::Key_Return);
    const QString before = holds();
    for (Qt::Key digit : digits) press(digit);
    EXPECT_EQ(holds(), before);
    chooseMenu("mnuFileItem_0");
  }
  press(Qt::Key_Return);
  for (int die = 1; die <= 5; ++die) {
    SCOPED_TRACE(die);
    press(digits[die - 1], die == 3 ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(button(kHoldButtons[die - 1])->text(), "<Hold>");
    press(digits[die - 1]);
    EXPECT_EQ(button(kHoldButtons[die - 1])->text(), "<Roll>");
  }
  // The drop-down list keeps its digits: 3 chooses "3 of a Kind".
  tabTo(scratchList());
  press(Qt::Key_3);
  EXPECT_EQ(scratchList()->currentText(), "3 of a Kind");
  EXPECT_EQ(button("cmdThird")->text(), "<Roll>");
  EXPECT_TRUE(state().var3 == "Roll");
}

// The name box is a window of its own: a digit typed there is part of the
// name and holds no die.
TEST_F(Keyboard, DigitsInTheNameBoxAreTyped) {
  QString typed;
  services_.whileAsking = [&] {
    QInputDialog box(&window());
    box.show();
    QLineEdit* edit = box.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "A1");
    typed = box.textValue();
  };
  rollTo({6, 6, 6, 6, 6});
  click(label("lblChance"));
  for (int row = 0; row < 12; ++row) scratch(scratchList()->itemText(row));
  EXPECT_EQ(typed, "A1");
  EXPECT_EQ(button("cmdFirst")->text(), "<Hold>");
}

TEST_F(Keyboard, ClickOnADiePicturePressesItsHoldButton) {
  const QString before = snapshot(window());
  click(image("imgSecond"));
  EXPECT_EQ(snapshot(window()).toStdString(), before.toStdString());

  press(Qt::Key_Return);
  click(image("imgSecond"));
  EXPECT_EQ(button("cmdSecond")->text(), "<Hold>");
  EXPECT_TRUE(state().var2 == "Hold");
  click(image("imgSecond"));
  EXPECT_TRUE(state().var2 == "Roll");

  press(Qt::Key_Return);
  press(Qt::Key_Return);
  const QString disabled = snapshot(window());
  for (const char* die : kDieImages) click(image(die));
  EXPECT_EQ(snapshot(window()).toStdString(), disabled.toStdString());
}

// Alt takes the keys to the menu bar; after the command they come back, so
// Enter rolls instead of opening a menu again.
TEST_F(Keyboard, MenuCommandGivesTheKeysBackToTheWindow) {
  button("cmdRoll")->setFocus();
  QTest::keyPress(focused(), Qt::Key_Alt);
  QTest::keyRelease(focused(), Qt::Key_Alt, Qt::AltModifier);
  ASSERT_EQ(focused(), window().menuBar());
  chooseMenu("mnuOptionsItem_1");
  EXPECT_FALSE(menuItem("mnuOptionsItem_1")->isChecked());
  EXPECT_EQ(focused(), button("cmdRoll"));
  press(Qt::Key_Return);
  EXPECT_EQ(state().numrolls, 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // The whole way by keys: Alt+O, Down, Return.
  tabTo(label("lbl4"));
  press(Qt::Key_O, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(menuItem("mnuOptionsItem_1")->isChecked());
  // Without a window manager nothing gives the window back its activation.
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  EXPECT_EQ(focused(), label("lbl4"));
  press(Qt::Key_Return);
  EXPECT_EQ(state().numrolls, 2);
}

TEST_F(Keyboard, F1OnAFocusedCaptionShowsItsCategory) {
  press(Qt::Key_Return);
  for (int row = 0; row < 13; ++row) {
    tabTo(label(kCaptionLabels[row]));
    press(Qt::Key_F1);
    ASSERT_FALSE(services_.helps.empty());
    EXPECT_EQ(services_.helps.back().topic, 11 + row) << kCaptionLabels[row];
  }
  tabTo(label("Label1"));
  press(Qt::Key_F1);
  EXPECT_EQ(services_.helps.back().topic, 9);
  EXPECT_EQ(state().numrolls, 1);

  // The shipped help file has those topics and the keyboard's own.
  QFile help(HelpViewer::findFile(KORVEX_RUNTIME_DIR, "kor-vex.hlp"));
  ASSERT_TRUE(help.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(help.readAll());
  for (int topic = 11; topic <= 23; ++topic) {
    EXPECT_TRUE(html.contains(QStringLiteral("name=\"%1\"").arg(HelpViewer::anchorFor(topic)))) << topic;
  }
  EXPECT_TRUE(html.contains("href=\"#keyboard\"") && html.contains("name=\"keyboard\""));

  // What's This on a focused caption still says it has no topic.
  const std::size_t shown = services_.helps.size();
  tabTo(label("lbl2"));
  QWhatsThis::enterWhatsThisMode();
  click(label("lbl2"));
  QWhatsThis::leaveWhatsThisMode();
  EXPECT_EQ(services_.helps.size(), shown);
  EXPECT_EQ(label("lbl2v")->text(), "");
}

// The focus frame shows only while the keyboard has brought the focus to a
// caption, and is drawn inside the caption's own rectangle.
TEST_F(Keyboard, FocusFrameOnlyWhileTheCaptionHasTheFocus) {
  ASSERT_EQ(focused(), button("cmdRoll"));
  const auto placeOf = [this](QWidget* control) {
    return QRect(control->mapTo(&window(), QPoint(0, 0)), control->size());
  };
  const QImage unfocused = window().grab().toImage();
  tabTo(label("lbl1"));
  const QImage framed = window().grab().toImage();
  const QRect caption = placeOf(label("lbl1"));
  const QRect roll = placeOf(button("cmdRoll"));  // draws its own focus off
  int insideChanged = 0;
  int outsideChanged = 0;
  for (int y = 0; y < framed.height(); ++y) {
    for (int x = 0; x < framed.width(); ++x) {
      if (framed.pixel(x, y) == unfocused.pixel(x, y)) continue;
      if (caption.contains(x, y)) {
        ++insideChanged;
      } else if (!roll.contains(x, y)) {
        ++outsideChanged;
      }
    }
  }
  EXPECT_GT(insideChanged, 0);
  EXPECT_EQ(outsideChanged, 0);
  tabTo(button("cmdRoll"));
  EXPECT_EQ(window().grab().toImage(), unfocused);
}

// A game ended by the mouse leaves no control framed; Tab then reads the
// high-score list place by place, one stop a place, and from the last place
// the first again.
TEST_F(Keyboard, AtTheEndTabReadsTheHighScoreList) {
  services_.typedNames = {QStringLiteral("Mo")};
  setRolledDice({6, 6, 6, 6, 6});
  click(label("lblChance"));
  for (int row = 0; row < kChance; ++row) scratch(scratchList()->itemText(row));
  ASSERT_TRUE(label("nme1")->isVisible());
  EXPECT_EQ(focused(), nullptr);
  QStringList visited;
  for (int i = 0; i < 11; ++i) {
    QTest::keyClick(focused() != nullptr ? focused() : static_cast<QWidget*>(&window()), Qt::Key_Tab);
    visited << (focused() ? focused()->objectName() : QStringLiteral("null"));
  }
  EXPECT_EQ(visited.join(' ').toStdString(), "nme1 nme2 nme3 nme4 nme5 nme6 nme7 nme8 nme9 nme0 nme1");
  tabTo(label("nme1"));
  EXPECT_EQ(accessibleName(focused()), "Place 1: Mo, 30");
}

}  // namespace
}  // namespace korvex::test
