#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

class QChartView;
class QPointF;

#include "game/frmPlay.h"
#include "history/recorder.h"
#include "ui/platform/label.h"
#include "ui/platform/picture.h"
#include "ui/platform/services.h"

namespace korvex::test {

// Stands in for the player at dialog boxes and records what the game asked
// of the desktop.
class FakeServices : public Services {
 public:
  struct Box {
    QString text;
    int buttons;
    QString title;
  };
  struct Sound {
    std::string path;
    std::uint32_t flags;
  };
  struct Help {
    QString file;
    int command;
    int topic;
  };

  std::deque<QString> typedNames;  // answers of the input boxes, in turn
  QStringList prompts;
  std::vector<Box> boxes;
  std::vector<Sound> sounds;
  std::vector<Help> helps;
  std::function<void()> whileAsking;  // runs while an input box is open
  // Answers of the message boxes, in turn; with none left, a box is
  // answered OK, or Cancel where it offers Retry.
  std::deque<int> answers;
  std::function<void()> whileBoxed;  // runs while a message box is open

  QString inputBox(QWidget*, const QString& prompt, const QString& title) override;
  int messageBox(QWidget*, const QString& text, int buttons, const QString& title) override;
  int sndPlaySoundA(const std::string& path, std::uint32_t flags) override;
  void showHelp(QWidget*, const QString& helpFile, int command, int topic) override;
};

// A game window in a fresh program run, in an empty current directory, with
// the die faces, sound and help beside the built program.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program anew: a fresh random source, a new window.
  void restartProgram();
  // Starts the program anew with a history of games in `file`.
  void keepHistory(const QString& file);

  frmPlay& window() { return *window_; }
  StateRecord state() { return window_->record(); }

  template <class T>
  T* find(const char* name) {
    T* found = window_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  Label* label(const char* name) { return find<Label>(name); }
  QPushButton* button(const char* name) { return find<QPushButton>(name); }
  Picture* image(const char* name) { return find<Picture>(name); }
  QAction* menuItem(const char* name) { return find<QAction>(name); }
  QComboBox* scratchList() { return find<QComboBox>("Scratch"); }

  void click(QWidget* widget);
  void roll() { click(button("cmdRoll")); }
  void chooseMenu(const char* name) { menuItem(name)->trigger(); }
  void scratch(const QString& category);

  // Puts the dice at `values` as if the turn had just rolled them once.
  void setRolledDice(const std::vector<int>& values);
  // The game as it stands with the dice at `values` and `rolls` taken.
  GameView position(const std::vector<int>& values, int rolls);
  // Puts the dice at `values`, all held, and rolls: the hint pass sees them.
  void rollTo(const std::vector<int>& values);

  QString path(const QString& name) const { return QDir(cwd_.path()).filePath(name); }

  FakeServices services_;
  QString settingsFile_;  // the player's choices kept between runs; none by default
  QString cacheDir_;      // where the best play is kept; none by default
  std::unique_ptr<history::Recorder> recorder_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<frmPlay> window_;
  QTemporaryDir cwd_;
  QString oldCwd_;
};

// A label's text shows whole when no word is wider than the label and the
// text, drawn with room to spare below, puts no ink below the label's box.
bool showsWhole(const Label& shown);

// Under a window manager a window shown is framed a moment later, and moved
// into its frame; on the offscreen platform it never is. On an X server,
// waits until the window is framed and Qt knows where it lies.
bool waitForFrame(const QWidget& window);

// Moves the pointer onto `at`, a place in `view`'s chart, and gives the tip
// shown there: none gives an empty text.
QString tipAt(QChartView* view, const QPointF& at);

// Collects what the widgets it watches repaint, in their parent's
// coordinates.
struct Repainted : QObject {
  QRegion region;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Every property a player can change, as one comparable text.
QString snapshot(frmPlay& window);

// The accessible tree under `root` as assistive technology sees it, one line
// per node: indent by depth, role, name, description.
QStringList accessibleTree(QWidget* root);
// The name assistive technology reads for `control`.
QString accessibleName(QWidget* control);

const char* const kCaptionLabels[13] = {"lbl1",     "lbl2",      "lbl3",     "lbl4",         "lbl5",
                                        "lbl6",     "lbl3kind",  "lbl4kind", "LblFullhouse", "lblSmall",
                                        "lblLarge", "lblKorvex", "lblChance"};
const char* const kValueLabels[13] = {"lbl1v",     "lbl2v",      "lbl3v",     "lbl4v",         "lbl5v",
                                      "lbl6v",     "lbl3kindv",  "lbl4kindv", "lblFullhousev", "lblSmallv",
                                      "lblLargev", "lblKorvexv", "lblChancev"};
const char* const kHoldButtons[5] = {"cmdFirst", "cmdSecond", "cmdThird", "cmdFourth", "cmdFifth"};
const char* const kDieImages[5] = {"imgFirst", "imgSecond", "imgThird", "imgFourth", "imgFifth"};

}  // namespace korvex::test
