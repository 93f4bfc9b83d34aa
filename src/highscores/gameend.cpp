// The end of a game and the high-score list.
#include <QComboBox>
#include <QPushButton>

#include "game/frmPlay.h"
#include "highscores/scorelist.h"
#include "ui/platform/label.h"
#include "ui/platform/services.h"
#include "ui/runtime/recordfile.h"
#include "ui/runtime/textfit.h"

namespace korvex {

void frmPlay::countrolls() {
  if (!game_.over()) return;

  lblBonusv->setText(QString::number(game_.shownBonus().value_or(0)));
  highlist();
  // The focus does not pass on to the list as the Roll button goes grey: it
  // would frame a name for a player who never pressed a key. Tab reaches it.
  if (cmdRoll->hasFocus()) cmdRoll->clearFocus();
  cmdRoll->setEnabled(false);
  if (endWaits()) return;
  keepTotal();
}

void frmPlay::keepTotal() {
  endKept_ = true;
  // The name is asked for only when the total beats a place of the stored list.
  const int final = game_.total();
  std::optional<std::string> name;
  if (placeFor(readList(), final)) {
    // A quit, before the box or while it is open, is taken as its Cancel.
    QString typed;
    if (!quitting_) {
      askingName_ = true;
      typed = runtime_.services->inputBox(this, tr("Congratulations!  What is your name?"),
                                          tr("You made the high score list!"));
      askingName_ = false;
    }
    name = fitName(typed).toUtf8().toStdString();
  }
  // The list is taken afresh from the file just before it is written, so a
  // list that another copy of the game wrote meanwhile keeps its entries.
  ScoreList list;
  std::optional<std::size_t> place;
  std::string error = writeList(final, name, list, place);
  showList(list);
  // The game's own end, told with the place once the list has taken it.
  GameEvent over = game_.event({.kind = GameEvent::Kind::kGameOver});
  if (place) over.place = static_cast<int>(*place) + 1;
  tell(over);
  // Until it is saved the new entry is only on screen, so the player may set
  // the file right and try again.
  while (!error.empty() && !quitting_ && reportUnsavedList(error)) {
    error = writeList(final, name, list, place);
    showList(list);
  }
  // The quit that came while the name was asked.
  if (quitting_) unloadStep();
}

bool frmPlay::reportUnsavedList(const std::string& error) {
  const QString path = scoreFilePath();
  return runtime_.services->messageBox(
             this, tr("The high-score list could not be saved to %1: %2.").arg(path, inPlayersWords(error)),
             Services::kRetryCancel, tr("Kor-Vex")) == Services::kRetry;
}

void frmPlay::highlist() {
  for (const Category& c : kCategories) {
    (this->*c.label)->hide();
    (this->*c.value)->hide();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{lblTotal, lblTotalv, lblBonus, lblBonusv, Label1, Scratch}) {
    w->hide();
  }
  for (Label* l : nme) l->show();
  for (Label* l : scr) l->show();
}

void frmPlay::showHighScores() {
  highlist();
  showList(readList());
  describeState();
}

void frmPlay::showList(const ScoreList& list) {
  for (std::size_t p = 0; p < kPlaces; ++p) {
    nme[p]->setText(decodeStoredText(list[kPlaces + p].display()));
    // The whole of a name its place shows cut.
    nme[p]->setToolTip(nme[p]->elided() ? nme[p]->text() : QString());
  }
  for (std::size_t p = 0; p < kPlaces; ++p) scr[p]->setText(QString::fromStdString(list[p].display()));
}

}  // namespace korvex
