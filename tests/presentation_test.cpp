#include <unistd.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWhatsThis>

#include "fixture.h"
#include "ui/art/tumbleframes.h"
#include "ui/platform/desktopservices.h"
#include "ui/platform/helpviewer.h"
#include "version.h"

namespace korvex::test {
namespace {

using Presentation = GameTest;

class Animation : public GameTest {
 protected:
  QTimer* timer() { return find<QTimer>("Timer1"); }
  Picture* sprite() { return image("main"); }
  // The frame the sprite shows, 1 .. 4.
  int frameShown() {
    for (int f = 1; f <= 4; ++f) {
      if (sprite()->picture() == image(QStringLiteral("Image%1").arg(f).toLatin1().constData())->picture()) return f;
    }
    return 0;
  }
  // One tick of the running timer, without waiting for it.
  void tick() {
    QTimerEvent event(timer()->timerId());
    QCoreApplication::sendEvent(timer(), &event);
  }
  // Ticks until the run ends; the lefts and frames of its moving ticks.
  std::vector<std::pair<int, int>> runToEnd() {
    std::vector<std::pair<int, int>> moves;
    while (timer()->isActive() && moves.size() < 100) {
      tick();
      if (timer()->isActive()) moves.emplace_back(sprite()->x(), frameShown());
    }
    return moves;
  }
};

// 55 moves of 10 pixels from -64; the tick that finds the sprite at 478 or
// more ends the run and puts it back, while the frame count goes on.
TEST_F(Animation, RunSlidesAcrossAndCarriesItsFrameOn) {
  EXPECT_EQ(frameShown(), 1);
  roll();
  EXPECT_TRUE(sprite()->isVisible());
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 25);
  const auto first = runToEnd();
  ASSERT_EQ(first.size(), 55u);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].first, -54 + 10 * static_cast<int>(i));
    EXPECT_EQ(first[i].second, static_cast<int>(i % 4) + 1);
  }
  EXPECT_FALSE(sprite()->isVisible());
  EXPECT_EQ(sprite()->x(), -64);
  EXPECT_EQ(sprite()->y(), 296);
  EXPECT_EQ(state().posit, 4);

  // The next run starts where the frames stopped.
  roll();
  EXPECT_EQ(frameShown(), 3);  // the last frame the first run showed
  const auto second = runToEnd();
  ASSERT_EQ(second.size(), 55u);
  EXPECT_EQ(second.front().second, 4);
  EXPECT_EQ(state().posit, 3);
}

TEST_F(Animation, RollDuringARunLetsItGoOn) {
  roll();
  for (int i = 0; i < 10; ++i) tick();
  roll();
  EXPECT_EQ(sprite()->x(), 36);
  EXPECT_EQ(runToEnd().size(), 45u);
}

TEST_F(Animation, UncheckingStopsOnlyLaterRuns) {
  roll();
  tick();
  chooseMenu("mnuOptionsItem_1");
  EXPECT_FALSE(menuItem("mnuOptionsItem_1")->isChecked());
  EXPECT_EQ(runToEnd().size(), 54u);
  roll();
  EXPECT_FALSE(sprite()->isVisible());
  EXPECT_FALSE(timer()->isActive());
}

// The sprite never takes a click meant for the caption beneath it.
TEST_F(Animation, CaptionBeneathTheSpriteStillTakesClicks) {
  setRolledDice({1, 1, 2, 3, 4});
  sprite()->show();
  sprite()->move(label("lbl6")->x() - 10, label("lbl6")->y() - 20);
  const QPoint at = label("lbl6")->geometry().center();
  QWidget* under = window().centralWidget()->childAt(at);
  ASSERT_NE(under, nullptr);
  QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(window().centralWidget(), at));
  EXPECT_EQ(label("lbl6v")->text(), "0");
}

TEST_F(Animation, FramesAreTwoColourDrawings) {
  for (int f = 1; f <= 4; ++f) {
    const QImage frame = drawTumbleFrame(f);
    EXPECT_EQ(frame.size(), QSize(78, 73));
    EXPECT_EQ(frame.format(), QImage::Format_Indexed8);
    EXPECT_EQ(frame.colorCount(), 256);
    EXPECT_NE(frame, drawTumbleFrame(f % 4 + 1)) << f;
  }
}

TEST_F(Presentation, SoundPlaysAsynchronouslyWhileChecked) {
  roll();
  ASSERT_EQ(services_.sounds.size(), 1u);
  EXPECT_EQ(services_.sounds[0].path, KORVEX_RUNTIME_DIR "/dice.wav");
  EXPECT_EQ(services_.sounds[0].flags, Services::kSoundAsync);
  chooseMenu("mnuOptionsItem_0");
  roll();
  EXPECT_EQ(services_.sounds.size(), 1u);
  // The third roll still plays: the sound comes before the roll disables Roll.
  chooseMenu("mnuOptionsItem_0");
  roll();
  EXPECT_EQ(services_.sounds.size(), 2u);
  EXPECT_FALSE(button("cmdRoll")->isEnabled());
  // New Game checks both options again.
  chooseMenu("mnuOptionsItem_0");
  chooseMenu("mnuOptionsItem_1");
  chooseMenu("mnuFileItem_0");
  EXPECT_TRUE(menuItem("mnuOptionsItem_0")->isChecked());
  EXPECT_TRUE(menuItem("mnuOptionsItem_1")->isChecked());
}

TEST_F(Presentation, HelpMenuCommands) {
  chooseMenu("mnuHelpItem_0");
  ASSERT_EQ(services_.helps.size(), 1u);
  EXPECT_EQ(services_.helps[0].file, "kor-vex.HLP");
  EXPECT_EQ(services_.helps[0].command, Services::kHelpContents);

  for (int i = 0; i < 2; ++i) chooseMenu("mnuHelpItem_1");
  ASSERT_EQ(services_.boxes.size(), 2u);
  for (const auto& box : services_.boxes) {
    EXPECT_EQ(box.text,
              "This is the latest version of Kor-Vex and has context sensitive help.  Move the mouse cursor over the "
              "object you need help with and press F1.  You can also achieve the same effect in Windows 95 by "
              "clicking on the ? in the upper right corner.");
    EXPECT_EQ(box.buttons, Services::kOkCancel);
    EXPECT_EQ(box.title, "Context Sensitive Help");
  }
  EXPECT_EQ(state().numrolls, 0);
}

// Help > About, the last item of the Help menu, names the program, its
// version and licence, and leaves the game as it was.
TEST_F(Presentation, AboutBoxNamesVersionAndLicence) {
  roll();
  EXPECT_EQ(window().findChild<QMenu*>("mnuHelp")->actions().last(), menuItem("mnuHelpItem_2"));
  EXPECT_EQ(menuItem("mnuHelpItem_2")->text(), "&About Kor-Vex");
  chooseMenu("mnuHelpItem_2");
  ASSERT_EQ(services_.boxes.size(), 1u);
  const FakeServices::Box& box = services_.boxes[0];
  EXPECT_EQ(box.title, "About Kor-Vex");
  EXPECT_EQ(box.buttons, Services::kOkOnly);
  for (const QString& part : {QStringLiteral("Kor-Vex ") + QString::fromLatin1(kVersion), QStringLiteral("dice game"),
                              QStringLiteral("GNU General Public License, version 3")})
    EXPECT_TRUE(box.text.contains(part)) << part.toStdString();
  EXPECT_TRUE(services_.helps.empty());
  EXPECT_EQ(state().numrolls, 1);
  EXPECT_EQ(label("lblcounterv")->text(), "1");
}

TEST_F(Presentation, F1AsksForTheTopicOfTheFocusedControl) {
  roll();
  const std::pair<const char*, int> cases[] = {{"cmdRoll", 8}, {"cmdFirst", 7}, {"cmdFifth", 7}, {"Scratch", 9}};
  for (const auto& [name, topic] : cases) {
    QWidget* control = find<QWidget>(name);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1);
    ASSERT_FALSE(services_.helps.empty());
    EXPECT_EQ(services_.helps.back().topic, topic) << name;
    EXPECT_EQ(services_.helps.back().command, Services::kHelpContext);
    EXPECT_EQ(services_.helps.back().file.toLower(), "kor-vex.hlp");
  }
  window().setFocus();
  QTest::keyClick(&window(), Qt::Key_F1);
  EXPECT_EQ(services_.helps.back().topic, 10);
}

TEST_F(Presentation, F1OnAHighlightedMenuItem) {
  auto* file = find<QMenu>("mnuFile");
  const std::pair<const char*, int> cases[] = {{"mnuFileItem_0", 1},
                                               {"mnuFileItem_1", 2},
                                               {"mnuFileItem_3", 3},
                                               {"mnuHelpItem_0", 10},
                                               {"mnuOptionsItem_0", 10}};
  for (const auto& [name, topic] : cases) {
    QAction* item = menuItem(name);
    auto* menu = qobject_cast<QMenu*>(item->parent());
    ASSERT_NE(menu, nullptr);
    menu->setActiveAction(item);
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_EQ(services_.helps.back().topic, topic) << name;
  }
  window().menuBar()->setActiveAction(find<QMenu>("mnuHelp")->menuAction());
  QTest::keyClick(window().menuBar(), Qt::Key_F1);
  EXPECT_EQ(services_.helps.back().topic, 1);
  file->close();
}

// In What's This mode a click shows help and never acts.
TEST_F(Presentation, WhatsThisClickShowsTopicAndDoesNothingElse) {
  const std::pair<const char*, int> cases[] = {
      {"cmdRoll", 8}, {"cmdThird", 7}, {"Scratch", 9}, {"Label1", 9}, {"lblScore", 10}};
  scratchList()->setCurrentIndex(0);
  for (const auto& [name, topic] : cases) {
    QWhatsThis::enterWhatsThisMode();
    click(find<QWidget>(name));
    ASSERT_FALSE(services_.helps.empty()) << name;
    EXPECT_EQ(services_.helps.back().topic, topic) << name;
    QWhatsThis::leaveWhatsThisMode();
  }
  EXPECT_EQ(state().numrolls, 0);
  EXPECT_EQ(label("lbl1v")->text(), "");

  const std::size_t shown = services_.helps.size();
  QWhatsThis::enterWhatsThisMode();
  click(label("lbl1"));
  QWhatsThis::leaveWhatsThisMode();
  EXPECT_EQ(services_.helps.size(), shown);
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

TEST(HelpViewer, FindsTheHelpFileWhateverItsLetterCase) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Kor-Vex.HLP");
  writeFile(path, "<a name=\"topic7\"></a><h2>Holding dice</h2>");
  for (const char* name : {"kor-vex.HLP", "kor-vex.hlp", "Kor-vex.hlp"}) {
    EXPECT_EQ(HelpViewer::findFile(dir.path(), QString::fromLatin1(name)), path) << name;
  }
  EXPECT_EQ(HelpViewer::findFile(dir.path(), "other.hlp"), QString());
}

TEST(HelpViewer, ShowsTopicsOrSaysTheFileIsMissing) {
  QTemporaryDir empty;
  HelpViewer viewer(nullptr);
  viewer.showFile(empty.path(), "kor-vex.hlp", {}, 0);
  auto* text = viewer.findChild<QTextBrowser*>("helpText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().contains("was not found")) << text->toPlainText().toStdString();

  // The shipped help files, in every language, have a topic for every
  // context number.
  for (const char* name : {"kor-vex.hlp", "kor-vex.de.hlp", "kor-vex.fr.hlp"}) {
    SCOPED_TRACE(name);
    const QString shipped = HelpViewer::findFile(KORVEX_RUNTIME_DIR, QString::fromLatin1(name));
    ASSERT_FALSE(shipped.isEmpty());
    QFile file(shipped);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (const int topic : {0, 1, 2, 3, 7, 8, 9, 10, 11, 23}) {
      EXPECT_TRUE(html.contains(QStringLiteral("name=\"%1\"").arg(HelpViewer::anchorFor(topic)))) << topic;
    }
  }
}

// The viewer shows one topic at a time: a screen reader reads that topic and
// not the whole file. The topic list, the links, Back, Forward and Contents
// move between them.
TEST(HelpViewer, ShowsOneTopicAtATime) {
  HelpViewer viewer(nullptr);
  viewer.showFile(KORVEX_RUNTIME_DIR, "kor-vex.hlp", {}, 7);
  auto* text = viewer.findChild<QTextBrowser*>("helpText");
  auto* topics = viewer.findChild<QListWidget*>("helpTopics");
  const auto shown = [text] { return text->toPlainText().section('\n', 0, 0).trimmed().toStdString(); };
  const auto press = [&viewer](const char* name) { viewer.findChild<QPushButton*>(name)->click(); };
  EXPECT_EQ(shown(), "Holding dice");
  EXPECT_FALSE(text->toPlainText().contains("Rolling the dice"));
  ASSERT_GT(topics->count(), 10);
  EXPECT_EQ(topics->item(0)->text(), "Kor-Vex Help");
  EXPECT_EQ(topics->currentItem()->text(), "Holding dice");

  press("helpHome");
  EXPECT_EQ(shown(), "Kor-Vex Help");
  topics->setCurrentRow(topics->count() - 1);
  EXPECT_EQ(shown(), "Playing by keyboard");
  emit text->anchorClicked(QUrl(QStringLiteral("#topic15")));  // a row inside the scoring topic
  EXPECT_EQ(shown(), "Scoring and scratching");
  const std::pair<const char*, const char*> steps[] = {{"helpBack", "Playing by keyboard"},
                                                       {"helpBack", "Kor-Vex Help"},
                                                       {"helpBack", "Holding dice"},
                                                       {"helpForward", "Kor-Vex Help"}};
  for (const auto& [button, topic] : steps) {
    press(button);
    EXPECT_EQ(shown(), topic) << button;
  }
  EXPECT_EQ(topics->currentItem()->text(), "Kor-Vex Help");
}

// A help file too large or too deeply nested is not laid out: the viewer
// says so at once instead of freezing.
TEST(HelpViewer, SaysWhenTheFileIsTooLargeOrTooDeep) {
  struct Case {
    QByteArray html;
    const char* shown;
  };
  const Case cases[] = {
      {QByteArray(3 << 20, 'a'), "is too large to show"},
      {QByteArray("<div>").repeated(1000) + QByteArray("</div>").repeated(1000), "is nested too deeply to show"},
  };
  ::alarm(120);  // a viewer that lays the file out takes minutes: the alarm ends the test
  for (const Case& c : cases) {
    QTemporaryDir dir;
    writeFile(dir.filePath("kor-vex.hlp"), c.html);
    HelpViewer viewer(nullptr);
    viewer.showFile(dir.path(), "kor-vex.hlp", {}, 0);
    auto* text = viewer.findChild<QTextBrowser*>("helpText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("The help file kor-vex.hlp %1.").arg(c.shown));
  }
  ::alarm(0);
}

// Without a sound device or server, or with a missing or damaged sound file,
// the sound call returns at once and the game goes on.
TEST(DesktopSound, MissingOrDamagedFileIsIgnored) {
  QTemporaryDir dir;
  const QString damaged = dir.filePath("dice.wav");
  static const char kDamaged[] = "RIFF\x10\0\0\0WAVEnot really";
  writeFile(damaged, QByteArray(kDamaged, sizeof kDamaged - 1));
  DesktopServices services(dir.path(), {});
  EXPECT_EQ(services.sndPlaySoundA(dir.filePath("missing.wav").toStdString(), Services::kSoundAsync), 0);
  EXPECT_EQ(services.sndPlaySoundA(damaged.toStdString(), Services::kSoundAsync), 0);
}

// The name box takes no more text than a score-file record holds, cut
// between characters.
TEST(DesktopDialogs, NameBoxTakesNoMoreThanARecordHolds) {
  DesktopServices services({}, {});
  const QString typed = QString(95, QLatin1Char('x')) + QString::fromUtf8("\xC3\xA9\xC3\xA9");
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->labelText(), "Congratulations!  What is your name?");
    box->setTextValue(typed);
    shown = box->textValue();
    box->accept();
  });
  const QString name =
      services.inputBox(nullptr, "Congratulations!  What is your name?", "You made the high score list!");
  EXPECT_EQ(shown, QString(95, QLatin1Char('x')));
  EXPECT_EQ(name, shown);
}

// The name box is wide enough for its title in a title bar's bold font
// beside the bar's buttons.
TEST(DesktopDialogs, NameBoxShowsItsWholeTitle) {
  DesktopServices services({}, {});
  const QString title = QStringLiteral("You made the high score list!");
  int width = 0;
  int needed = 0;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QFont bold = box->font();
    bold.setBold(true);
    needed = QFontMetrics(bold).horizontalAdvance(title) + 3 * 32;
    width = box->width();
    qobject_cast<QDialog*>(box)->reject();
  });
  services.inputBox(nullptr, QStringLiteral("Congratulations!  What is your name?"), title);
  EXPECT_GE(width, needed);
}

// The name typed at the end of a game goes into the name box, even where a
// window beside the game opens and takes the keys while the box is up.
TEST(DesktopDialogs, NameBoxKeepsTheKeys) {
  DesktopServices services({}, {});
  QWidget game;
  game.show();
  QWidget beside(&game, Qt::Tool);
  QTimer::singleShot(0, [&] {
    beside.show();
    beside.activateWindow();
    QTimer::singleShot(50, [&] {
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zoe"));
      qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept();
    });
  });
  EXPECT_EQ(services.inputBox(&game, "Congratulations!  What is your name?", "You made the high score list!"),
            QStringLiteral("Zoe"));
}

// The name box drops control characters and bidirectional controls as they
// are typed or pasted.
TEST(DesktopDialogs, NameBoxDropsControls) {
  DesktopServices services({}, {});
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->setTextValue(QChar(0x202E) + QStringLiteral("Ki\x1B[0m\tm") + QChar(0x85));
    box->accept();
  });
  EXPECT_EQ(services.inputBox(nullptr, "Congratulations!  What is your name?", "You made the high score list!"),
            QStringLiteral("Ki[0mm"));
}

}  // namespace
}  // namespace korvex::test
