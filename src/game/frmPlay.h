#pragma once

#include <QColor>
#include <QMainWindow>
#include <array>
#include <deque>
#include <functional>

#include "game/gameevent.h"
#include "game/staterecord.h"
#include "highscores/scorelist.h"
#include "play/game.h"
#include "scoring/rows.h"
#include "ui/platform/runtime.h"

class QComboBox;
class QMenu;
class QPushButton;
class QTimer;

namespace korvex {

class AdvisorWindow;
class Announcer;
class CommonDialog;
class Label;
class MenuGroup;
class OpponentsWindow;
struct OpponentChoice;
class Picture;

// The game window: the front end of one game value. Its operations turn the
// player's clicks and keys into the game's commands and show the game in
// the controls; the events the game returns go to the onlookers. Its members
// are defined in the folder of their subsystem: game/, scoring/, highscores/
// and ui/.
class frmPlay : public QMainWindow, private WindowState {
  Q_OBJECT

 public:
  explicit frmPlay(Runtime& runtime, QWidget* parent = nullptr);
  ~frmPlay() override;

  // The game the window shows.
  const Game& game() const { return game_; }
  // The game and the window's own state as one record.
  StateRecord record() const;
  // For tests that start from a position: the game takes it, and the
  // controls show it from the next command on.
  void setPosition(const Game& game) {
    game_ = game;
    facesShown_ = game.counterShown();
  }

 signals:
  // Every change of the game, after the command that made it: onlookers
  // subscribe here, the game does not call them.
  void happened(const korvex::GameEvent& event);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One row of the score card.
  struct Category {
    const char* labelName;
    const char* valueName;
    Label* frmPlay::*label;
    Label* frmPlay::*value;
    Variant StateRecord::*variable;
    const char* selector;  // what `you` is set to before the evaluation, or null
    void (frmPlay::*evaluation)();
  };
  static const std::array<Category, kRows> kCategories;

  // A label that is neither a score-card row nor a list place.
  struct PlainLabel {
    Label* frmPlay::*member;
    const char* name;
    QRect place;
    const char* text;
  };
  static const PlainLabel kPlainLabels[9];

  // The items of the Options menu, by their place in it.
  enum OptionsItem { kSoundItem, kAnimationItem, kAdvisorItem, kStatisticsItem, kOpponentsItem };

  // ui/layout.cpp
  void buildControls();
  void buildMenus();
  void applyInitialLayout();
  void followDesktopColours();
  void setHelpTopics();

  // game/lifecycle.cpp
  void startSequence();
  void unloadStep();
  // A quit of the program: the window closed, a signal, the session's end.
  void quit();
  void newGame();
  void fileMenu(int index);

  // game/turn.cpp
  void rollCommand();
  void setdice();
  void roll(std::int16_t& r1, std::int16_t& r2, std::int16_t& r3, std::int16_t& r4, std::int16_t& r5);
  void Unfreeze();
  void holdToggle(int die);
  void normal();
  void setCaptionsBlack();
  void paintCaptions();

  // game/scorefile.cpp
  void openScoreFile();
  void storeOffset();
  ScoreList readList() const;
  QString scoreFilePath() const;
  std::string writeList(int total, const std::optional<std::string>& name, ScoreList& written,
                        std::optional<std::size_t>& place) const;

  // ui/faces.cpp
  QImage face(int value) const;
  void startFaces();
  void rolldice();

  // scoring/categories.cpp
  void categoryClick(Row row);
  void runCategory(Row row);
  void hintPass();
  void scratchCommand();
  void evaluate(Row row, bool matches, bool highlight);
  void enter(Row row, bool scratched = false);
  void evaluateCounted(Row row);
  void aces();
  void dueces();
  void threes();
  void fours();
  void fives();
  void sixes();
  void chance();
  void korvex(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  using DiceTest = void (frmPlay::*)(std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t&);
  void passDice(DiceTest test);
  void startStraightChain();
  void startFullHouseChain();
  void startKorvex();

  // scoring/chains.cpp
  void st1(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void st2(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void st3(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void st4(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void st5(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void fh1(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void fh2(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void fh3(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void fh4(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void fh5(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void threekind(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void fourkind(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void fullhouse(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);
  void small(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D);
  void large(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E);

  // scoring/total.cpp
  void total();

  // highscores/gameend.cpp
  void countrolls();
  // The total of a full card onto the list, with the name asked for.
  void keepTotal();
  void highlist();
  void showHighScores();
  void showList(const ScoreList& list);
  // Tells the player the list was not saved; true when they ask to try again.
  bool reportUnsavedList(const std::string& error);

  // ui/animation.cpp
  void optionsMenu(int index);
  void soundStep();
  void animationStep();
  void animationTick();

  // ui/advisor/advisoroption.cpp
  void advisorOption(bool on);

  // ui/statistics/statisticsoption.cpp
  void statisticsOption();

  // ui/opponents/opponentsoption.cpp
  void startOpponents();
  void opponentsOption();
  // True when the choice took effect in the game under way.
  bool playAgainst(const OpponentChoice& choice);
  bool rollWaits();
  // The end of a game waits the same way: true when keepTotal() follows later.
  bool endWaits();
  // A game left while its end waits ends first.
  void endBeforeLeaving();

  // game/view.cpp
  // Tells every onlooker the event once the events told before it have
  // reached them all: one that runs a command as it is told leaves the
  // others to hear what came first, first.
  void tell(const GameEvent& event);

  // ui/keyboard.cpp
  void pressHold(int die);
  void goToToolWindow();
  void watchMenuFocus();
  void giveKeysBack();

  // ui/accessibility.cpp
  void describeControls();
  void describeState();
  void speak(const GameEvent& event);

  // ui/help.cpp
  void helpMenu(int index);
  void contextHelp(int topic);
  void helpOnFocus();

  // The faces of the dice, as the ordering chains take them.
  std::array<std::int16_t, 5> dice() const;
  // Die i (1 .. 5): its hold button and face image.
  QPushButton* holdButton(int die) const;
  Picture* dieImage(int die) const;
  // The picture holder of animation frame 1 .. 4.
  Picture* frameImage(int frame) const;

  Runtime& runtime_;
  Game game_;
  // The events of the roll under way: setdice rolls, and the Roll command
  // tells them once the controls show them.
  std::vector<GameEvent> rolled_;
  bool unloaded_ = false;
  // The dice show the faces this game rolled; until its first roll they show
  // 1 to 5, whatever faces the game before left in the game value.
  bool facesShown_ = false;
  // The events not yet told to every onlooker, and whether they are being told.
  std::deque<GameEvent> untold_;
  bool telling_ = false;
  // The total of the game over has gone to the list.
  bool endKept_ = false;
  // The program is quitting: the name for the list is not asked, and no
  // box asks anything about the score file.
  bool quitting_ = false;
  // The name for the list is being asked: a quit meanwhile waits for the
  // total to reach the list before the file is closed.
  bool askingName_ = false;
  // The caption colours a command works out, set on the labels once at its
  // end, so a caption that ends the command unchanged is not repainted.
  std::array<QColor, kRows> captionColours_;

  // Controls, named as the player's window knows them.
  Picture *imgFirst, *imgSecond, *imgThird, *imgFourth, *imgFifth;
  QPushButton *cmdFirst, *cmdSecond, *cmdThird, *cmdFourth, *cmdFifth;
  QPushButton* cmdRoll;
  Label *Label2, *lblcounterv, *Label3, *lblScore, *Label1;
  QComboBox* Scratch;
  Label *lbl1, *lbl2, *lbl3, *lbl4, *lbl5, *lbl6;
  Label *lbl1v, *lbl2v, *lbl3v, *lbl4v, *lbl5v, *lbl6v;
  Label *lblBonus, *lblBonusv, *lblTotal, *lblTotalv;
  Label *lbl3kind, *lbl4kind, *LblFullhouse, *lblSmall, *lblLarge, *lblKorvex, *lblChance;
  Label *lbl3kindv, *lbl4kindv, *lblFullhousev, *lblSmallv, *lblLargev, *lblKorvexv, *lblChancev;
  std::array<Label*, 10> nme{};  // names of places 1 .. 10 (nme1 .. nme9, nme0)
  std::array<Label*, 10> scr{};  // scores of places 1 .. 10 (scr1 .. scr9, scr0)
  Picture* main;
  Picture *Image1, *Image2, *Image3, *Image4;
  QTimer* Timer1;
  CommonDialog* CommonDialog1;
  QMenu *mnuFile, *mnuOptions, *mnuHelp;
  MenuGroup *mnuFileItem, *mnuOptionsItem, *mnuHelpItem;
  Announcer* announcer_;
  AdvisorWindow* advisor_ = nullptr;  // made when the advisor is first opened
  // Made when the statistics are first opened, by the charts' module, which
  // alone knows its class.
  QWidget* statistics_ = nullptr;
  OpponentsWindow* opponents_ = nullptr;  // made when computer players are first chosen
  QWidget* toolVisited_ = nullptr;        // the window beside the game that F6 went to last
};

}  // namespace korvex
