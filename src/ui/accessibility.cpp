// What assistive technology reads: every control's accessible name and
// description, brought up to date from the state of the game after each
// command that changes it, and one spoken sentence for what the command did.
// Names are not drawn, so nothing repaints.
#include <QComboBox>
#include <QPushButton>

#include "game/frmPlay.h"
#include "scoring/rules.h"
#include "ui/language.h"
#include "ui/platform/announcer.h"
#include "ui/platform/label.h"
#include "ui/platform/picture.h"
#include "ui/platform/screenreadergroup.h"

namespace korvex {

namespace {

// Only a real change is set: a screen reader may announce every change of
// the focused control's name.
void setName(QWidget* control, const QString& name) {
  if (control->accessibleName() != name) control->setAccessibleName(name);
}

QString faceName(int value) {
  static const char* const kFaces[6] = {
      QT_TRANSLATE_NOOP("korvex::frmPlay", "one"),   QT_TRANSLATE_NOOP("korvex::frmPlay", "two"),
      QT_TRANSLATE_NOOP("korvex::frmPlay", "three"), QT_TRANSLATE_NOOP("korvex::frmPlay", "four"),
      QT_TRANSLATE_NOOP("korvex::frmPlay", "five"),  QT_TRANSLATE_NOOP("korvex::frmPlay", "six")};
  return frmPlay::tr(kFaces[value - 1]);
}

QString holdName(bool held) { return held ? frmPlay::tr("held") : frmPlay::tr("not held"); }

// The text of a label that shows nothing yet.
QString shownOr(const Label* label, const QString& empty) { return label->text().isEmpty() ? empty : label->text(); }

QString rollsLeft(int rolls) {
  const int left = 3 - rolls;
  if (left == 0) return frmPlay::tr("No rolls left.");
  return left == 1 ? frmPlay::tr("1 roll left.") : frmPlay::tr("%1 rolls left.").arg(left);
}

QString rolledSentence(const GameView& view) {
  QStringList dice;
  QStringList held;
  for (std::size_t die = 0; die < view.dice.size(); ++die) {
    dice << QString::number(view.dice[die]);
    if (view.held[die]) held << QString::number(die + 1);
  }
  const QString holds =
      held.isEmpty() ? frmPlay::tr("Held: none.") : frmPlay::tr("Held: dice %1.").arg(held.join(QStringLiteral(", ")));
  return frmPlay::tr("Rolled %1.").arg(dice.join(QLatin1Char(' '))) + QLatin1Char(' ') + holds + QLatin1Char(' ') +
         rollsLeft(view.rolls);
}

QString entrySentence(const GameEvent& event) {
  const QString row = shownCaption(event.row);
  const QString entered =
      event.scratch ? frmPlay::tr("%1 scratched.").arg(row) : frmPlay::tr("%1: %2 entered.").arg(row).arg(event.points);
  return entered + QLatin1Char(' ') + frmPlay::tr("Total %1.").arg(event.view.total);
}

QString gameOverSentence(const GameEvent& event) {
  return event.place ? frmPlay::tr("Game over. Total %1, place %2 on the high-score list.")
                           .arg(event.view.total)
                           .arg(*event.place)
                     : frmPlay::tr("Game over. Total %1, not on the high-score list.").arg(event.view.total);
}

}  // namespace

// What each control does does not change in a game: told once, at build.
// Each row of the card and each place of the list is one object for the
// screen reader: its caption, which names the value beside it too.
void frmPlay::describeControls() {
  for (int die = 1; die <= 5; ++die) {
    hideFromScreenReader(dieImage(die));
    holdButton(die)->setAccessibleDescription(tr("Holds or releases die %1").arg(die));
  }
  cmdRoll->setAccessibleDescription(tr("Rolls the dice that are not held"));
  for (const Category& c : kCategories) {
    (this->*c.label)->setAccessibleDescription(tr("Space or a click enters the dice in this category"));
    hideFromScreenReader(this->*c.value);
  }
  for (Label* caption : {Label2, Label3, lblBonus, lblTotal}) hideFromScreenReader(caption);
  for (Label* score : scr) hideFromScreenReader(score);
  Scratch->setAccessibleName(tr("Category to scratch"));
  Label1->setAccessibleDescription(tr("Enters 0 in the category chosen in the list and ends the turn"));
  // The tumbling die only draws a roll that the roll's sentence tells.
  for (Picture* sprite : {main, Image1, Image2, Image3, Image4}) hideFromScreenReader(sprite);
}

void frmPlay::describeState() {
  const rules::FaceCounts counts = rules::countFaces(game_.view().dice);
  for (int die = 1; die <= 5; ++die) {
    const int value = game_.face(die);
    const QString text = facesShown_ && value >= 1 && value <= 6
                             ? tr("Die %1: %2, %3").arg(die).arg(faceName(value), holdName(game_.held(die)))
                             : tr("Die %1: not rolled yet").arg(die);
    setName(holdButton(die), text);
  }
  setName(lblcounterv, tr("%1 of 3 rolls taken").arg(game_.rolls()));

  for (std::size_t row = 0; row < kCategories.size(); ++row) {
    const Category& c = kCategories[row];
    Label* caption = this->*c.label;
    const QString value = (this->*c.value)->text();
    const QString category = shownCaption(static_cast<Row>(row));
    QString text;
    if (!value.isEmpty()) {
      text = tr("%1: entered %2").arg(category, value);
    } else if (caption->textColor() != QColor(Qt::black)) {
      text = tr("%1: %2 if entered").arg(category).arg(rules::points(static_cast<Row>(row), counts));
    } else {
      text = tr("%1: open").arg(category);
    }
    setName(caption, text);
  }
  setName(lblBonusv, tr("Bonus: %1").arg(shownOr(lblBonusv, tr("none yet"))));
  setName(lblTotalv, tr("Total: %1").arg(shownOr(lblTotalv, tr("none yet"))));

  setName(Label1, Scratch->currentIndex() < 0 ? tr("Scratch: no category chosen")
                                              : tr("Scratch %1").arg(Scratch->currentText()));

  for (std::size_t p = 0; p < nme.size(); ++p) {
    setName(nme[p], nme[p]->text().isEmpty() ? tr("Place %1: empty").arg(p + 1)
                                             : tr("Place %1: %2, %3").arg(p + 1).arg(nme[p]->text(), scr[p]->text()));
  }
}

// One sentence for what a command did, for a player who cannot see it.
void frmPlay::speak(const GameEvent& event) {
  switch (event.kind) {
    case GameEvent::Kind::kRoll:
      announcer_->say(rolledSentence(event.view));
      break;
    case GameEvent::Kind::kHold: {
      const auto die = static_cast<std::size_t>(event.die - 1);
      announcer_->say(
          tr("Die %1, %2, %3.").arg(event.die).arg(faceName(event.view.dice[die]), holdName(event.view.held[die])));
      break;
    }
    case GameEvent::Kind::kEntry:
      announcer_->say(entrySentence(event));
      break;
    case GameEvent::Kind::kGameOver:
      announcer_->say(gameOverSentence(event));
      break;
    case GameEvent::Kind::kNewGame:
      // The window's own appearance says as much at start.
      if (isVisible()) announcer_->say(tr("New game."));
      break;
    case GameEvent::Kind::kLeft:
      break;
  }
}

}  // namespace korvex
