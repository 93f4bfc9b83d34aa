/*
 * Words an option as a translated phrase; `dice` must be the roll it was chosen on, since held
 * dice are flags by position.
 */
#include "ui/advisor/choicetext.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/language.h"

namespace korvex {

namespace {

struct Choice {
  // Gives the free function below a tr() without a QObject.
  Q_DECLARE_TR_FUNCTIONS(korvex::Choice)
};

}  // namespace

QString choiceText(const advisor::Option& option, const rules::Dice& dice) {
  if (option.kind == advisor::Option::Kind::kEnter) {
    const QString row = shownCaption(option.row);
    return option.points == 0 ? Choice::tr("scratch %1").arg(row)
                              : Choice::tr("enter %1 for %2").arg(row).arg(option.points);
  }
  QStringList kept;
  for (std::size_t die = 0; die < option.held.size(); ++die) {
    // Dice 3 3 5 1 6 with the first two held give "keep 3 3".
    if (option.held[die]) kept << QString::number(dice[die]);
  }
  if (kept.isEmpty()) return Choice::tr("roll all five");
  if (kept.size() == 5) return Choice::tr("keep all five and roll none");
  return Choice::tr("keep %1 and roll the rest").arg(kept.join(QLatin1Char(' ')));
}

}  // namespace korvex
