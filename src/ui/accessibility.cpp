// What assistive technology reads: every control's accessible name and
// description, brought up to date from the state of the game after each
// command that changes it. Names are not drawn, so nothing repaints.
#include <QComboBox>
#include <QPushButton>

#include "game/frmPlay.h"
#include "ui/language.h"
#include "ui/platform/label.h"
#include "ui/platform/picture.h"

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

// The text of a label that shows nothing yet.
QString shownOr(const Label* label, const QString& empty) { return label->text().isEmpty() ? empty : label->text(); }

}  // namespace

// What each control does does not change in a game: told once, at build.
void frmPlay::describeControls() {
  for (int die = 1; die <= 5; ++die) {
    dieImage(die)->setAccessibleDescription(tr("A click holds or releases the die, as its button does"));
    holdButton(die)->setAccessibleDescription(tr("Holds or releases die %1").arg(die));
  }
  cmdRoll->setAccessibleDescription(tr("Rolls the dice that are not held"));
  for (const Category& c : kCategories) {
    (this->*c.label)->setAccessibleDescription(tr("Space or a click enters the dice in this category"));
  }
  Scratch->setAccessibleName(tr("Category to scratch"));
  Label1->setAccessibleDescription(tr("Enters 0 in the category chosen in the list and ends the turn"));
  for (Picture* sprite : {main, Image1, Image2, Image3, Image4}) sprite->setAccessibleName(tr("Tumbling die"));
}

void frmPlay::describeState() {
  for (int die = 1; die <= 5; ++die) {
    const int value = dieValue(die);
    const QString hold = holdState(die) == "Hold" ? tr("held") : tr("rolling");
    const QString text = value >= 1 && value <= 6 ? tr("Die %1: %2, %3").arg(die).arg(faceName(value), hold)
                                                  : tr("Die %1: not rolled yet").arg(die);
    setName(dieImage(die), text);
    setName(holdButton(die), text);
  }
  setName(lblcounterv, tr("%1 of 3 rolls taken").arg(numrolls));

  for (std::size_t row = 0; row < kCategories.size(); ++row) {
    const Category& c = kCategories[row];
    const Label* caption = this->*c.label;
    const QString value = (this->*c.value)->text();
    const QString category = shownCaption(static_cast<Row>(row));
    QString text;
    if (!value.isEmpty()) {
      text = tr("%1: entered %2").arg(category, value);
    } else if (caption->textColor() != QColor(Qt::black)) {
      text = tr("%1: open, suggested").arg(category);
    } else {
      text = tr("%1: open").arg(category);
    }
    setName(this->*c.label, text);
    setName(this->*c.value, text);
  }
  setName(lblBonusv, tr("Bonus: %1").arg(shownOr(lblBonusv, tr("none yet"))));
  setName(lblTotalv, tr("Total: %1").arg(shownOr(lblTotalv, tr("none yet"))));

  setName(Label1, Scratch->currentIndex() < 0 ? tr("Scratch: no category chosen")
                                              : tr("Scratch %1").arg(Scratch->currentText()));

  for (std::size_t p = 0; p < nme.size(); ++p) {
    const QString text = nme[p]->text().isEmpty()
                             ? tr("Place %1: empty").arg(p + 1)
                             : tr("Place %1: %2, %3").arg(p + 1).arg(nme[p]->text(), scr[p]->text());
    setName(nme[p], text);
    setName(scr[p], text);
  }
}

}  // namespace korvex
