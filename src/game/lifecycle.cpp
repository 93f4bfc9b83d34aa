// The window's life: building it, the start sequence, New Game, Exit and
// closing.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "game/frmPlay.h"
#include "ui/art/eyeicon.h"
#include "ui/fonts.h"
#include "ui/platform/announcer.h"
#include "ui/platform/firstpaint.h"
#include "ui/platform/picture.h"

namespace korvex {

frmPlay::frmPlay(Runtime& runtime, QWidget* parent)
    : QMainWindow(parent), runtime_(runtime), announcer_(new Announcer(this)) {
  setObjectName(QStringLiteral("frmPlay"));
  setWindowTitle(tr("Kor-Vex"));
  // The player waits for the window, not for its icon.
  afterFirstPaint([window = QPointer<frmPlay>(this)] {
    if (window) window->setWindowIcon(drawEyeIcon());
  });
  setFont(windowFont());
  // A fixed border with a title, a close button and context help; no minimise
  // or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
  buildControls();
  buildMenus();
  watchMenuFocus();
  describeControls();
  setHelpTopics();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  applyInitialLayout();
  connect(this, &frmPlay::happened, this, &frmPlay::describeState);
  connect(this, &frmPlay::happened, this, &frmPlay::speak);
  startSequence();
  // Once the window is shown, so the opponents' window can stand beside it.
  QTimer::singleShot(0, this, &frmPlay::startOpponents);
  // A quit that closes no window, as at the end of a desktop session.
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &frmPlay::quit);
}

frmPlay::~frmPlay() = default;

void frmPlay::startSequence() {
  unloaded_ = false;
  quitting_ = false;
  endKept_ = false;
  Timer1->stop();
  posit = 1;
  startFaces();
  facesShown_ = false;
  const std::vector<GameEvent> events = game_.apply(Command::newGame());
  for (int die = 1; die <= 5; ++die) holdButton(die)->setEnabled(false);
  openScoreFile();
  commit = "False";
  for (const GameEvent& event : events) tell(event);
}

void frmPlay::unloadStep() {
  if (unloaded_ || askingName_) return;
  unloaded_ = true;
  endBeforeLeaving();
  // A game left as its last entry is told, before its end came.
  if (game_.over() && !endKept_) keepTotal();
  tell(game_.event({.kind = GameEvent::Kind::kLeft}));
  storeOffset();
}

void frmPlay::quit() {
  quitting_ = true;
  unloadStep();
}

// The window is built afresh in place: every control takes back the
// properties it was built with.
void frmPlay::newGame() {
  unloadStep();
  applyInitialLayout();
  startSequence();
  // A freshly shown window gives the focus to the first control that takes
  // it: with the hold buttons disabled, the Roll button.
  cmdRoll->setFocus();
}

void frmPlay::fileMenu(int index) {
  switch (index) {
    case 0:
      newGame();
      break;
    case 1:
      showHighScores();
      break;
    case 3:
      close();
      QCoreApplication::quit();
      break;
    default:
      break;
  }
}

void frmPlay::closeEvent(QCloseEvent* event) {
  quit();
  event->accept();
}

std::array<std::int16_t, 5> frmPlay::dice() const {
  std::array<std::int16_t, 5> faces{};
  for (int die = 1; die <= 5; ++die)
    faces[static_cast<std::size_t>(die - 1)] = static_cast<std::int16_t>(game_.face(die));
  return faces;
}

QPushButton* frmPlay::holdButton(int die) const {
  QPushButton* const buttons[5] = {cmdFirst, cmdSecond, cmdThird, cmdFourth, cmdFifth};
  return buttons[die - 1];
}

Picture* frmPlay::dieImage(int die) const {
  Picture* const images[5] = {imgFirst, imgSecond, imgThird, imgFourth, imgFifth};
  return images[die - 1];
}

Picture* frmPlay::frameImage(int frame) const {
  Picture* const frames[4] = {Image1, Image2, Image3, Image4};
  return frames[frame - 1];
}

}  // namespace korvex
