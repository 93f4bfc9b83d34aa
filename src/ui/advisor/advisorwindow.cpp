#include "ui/advisor/advisorwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "advisor/tablecache.h"
#include "scoring/rules.h"
#include "ui/language.h"

namespace korvex {

namespace {

constexpr int kOptionsShown = 5;

QString points(double value) { return QLocale().toString(value, 'f', 1); }

}  // namespace

AdvisorWindow::AdvisorWindow(QString cacheFolder, QWidget* game)
    : QWidget(game, Qt::Tool),
      cacheFolder_(std::move(cacheFolder)),
      game_(game),
      advice_(new QLabel(this)),
      lastChoice_(new QLabel(this)) {
  setObjectName(QStringLiteral("advisorWindow"));
  setWindowTitle(tr("Kor-Vex Advisor"));
  advice_->setObjectName(QStringLiteral("advice"));
  lastChoice_->setObjectName(QStringLiteral("lastChoice"));
  for (QLabel* label : {advice_, lastChoice_}) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(advice_, 1);
  layout->addWidget(lastChoice_);
  resize(400, 300);
}

AdvisorWindow::~AdvisorWindow() = default;

void AdvisorWindow::open() {
  if (!isVisible()) move(game_->frameGeometry().topRight() + QPoint(8, 0));
  show();
  if (advisor_ != nullptr || solver_.joinable()) return;
  advice_->setText(tr("Working out the best play. The game goes on meanwhile."));
  solver_ = std::jthread([this, folder = cacheFolder_.toStdString()](const std::stop_token& stop) {
    auto table = advisor::loadOrSolve(folder, rules::kGameRules, stop);
    if (!table) return;
    auto solvedAdvisor = std::make_shared<advisor::Advisor>(std::move(*table));
    QMetaObject::invokeMethod(
        this, [this, solvedAdvisor] { solved(solvedAdvisor); }, Qt::QueuedConnection);
  });
}

void AdvisorWindow::solved(std::shared_ptr<advisor::Advisor> solvedAdvisor) {
  advisor_ = std::move(solvedAdvisor);
  follower_ = std::make_unique<advisor::Follower>(*advisor_);
  if (pending_) follow(*pending_);
}

void AdvisorWindow::follow(const GameView& view) {
  if (advisor_ == nullptr) {
    pending_ = view;
    return;
  }
  const std::optional<advisor::Decision> decision = follower_->observe(view);
  render(view, decision);
}

void AdvisorWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

QString AdvisorWindow::describe(const advisor::Option& option, const rules::Dice& dice) {
  if (option.kind == advisor::Option::Kind::kEnter) {
    const QString row = shownCaption(option.row);
    return option.points == 0 ? tr("scratch %1").arg(row) : tr("enter %1 for %2").arg(row).arg(option.points);
  }
  QStringList kept;
  for (std::size_t die = 0; die < option.held.size(); ++die) {
    if (option.held[die]) kept << QString::number(dice[die]);
  }
  if (kept.isEmpty()) return tr("roll all five");
  if (kept.size() == 5) return tr("keep all five and roll none");
  return tr("keep %1 and roll the rest").arg(kept.join(QLatin1Char(' ')));
}

void AdvisorWindow::render(const GameView& view, const std::optional<advisor::Decision>& decision) {
  if (decision) {
    lastChoice_->setText(
        decision->cost < 0.05
            ? tr("Your last choice, %1, was the best (cost 0.0).").arg(describe(decision->chosen, decision->from.dice))
            : tr("Your last choice, %1, cost %2 points against the best, %3.")
                  .arg(describe(decision->chosen, decision->from.dice), points(decision->cost),
                       describe(decision->best, decision->from.dice)));
  }
  if (view.over) {
    const advisor::Review review = follower_->review(view.total);
    QString text = tr("<b>Review of the game</b><br>Final total: %1<br>Best play expects from an empty card: %2<br>"
                      "Points lost in decisions: %3 (over %4 decisions followed)<br>Luck: %5")
                       .arg(review.total)
                       .arg(points(review.expected), points(review.lost))
                       .arg(review.decisions)
                       .arg((review.luck >= 0 ? QStringLiteral("+") : QString()) + points(review.luck));
    for (const auto& [turn, cost] : review.costliestTurns) {
      text += tr("<br>Turn %1 cost %2 points").arg(turn).arg(points(cost));
    }
    advice_->setText(text);
    return;
  }
  const std::optional<advisor::Position> position = follower_->position(view);
  if (!position) return;
  if (position->rolls == 0) {
    advice_->setText(
        tr("Expected final score with best play: %1").arg(points(view.total + advisor_->value(*position))));
    return;
  }
  const std::vector<advisor::Option> options = advisor_->options(*position);
  QString text =
      tr("<b>Best move:</b> %1<br><br><table>").arg(describe(options.front(), position->dice).toHtmlEscaped());
  text += tr("<tr><th align=left>Move</th><th align=right>&nbsp;Expected final score</th></tr>");
  const std::size_t shown = std::min<std::size_t>(options.size(), kOptionsShown);
  for (std::size_t i = 0; i < shown; ++i) {
    text += QStringLiteral("<tr><td>%1</td><td align=right>%2</td></tr>")
                .arg(describe(options[i], position->dice).toHtmlEscaped(), points(view.total + options[i].value));
  }
  advice_->setText(text + QStringLiteral("</table>"));
}

}  // namespace korvex
