// The score card: the category table, the evaluation every category goes
// through, the clicks that enter the dice, the hint pass and scratching.
#include <QComboBox>

#include "game/frmPlay.h"
#include "scoring/rules.h"
#include "ui/platform/label.h"

namespace korvex {

const std::array<frmPlay::Category, kRows> frmPlay::kCategories = {{
    {"lbl1", "lbl1v", &frmPlay::lbl1, &frmPlay::lbl1v, &StateRecord::ones, nullptr, &frmPlay::aces},
    {"lbl2", "lbl2v", &frmPlay::lbl2, &frmPlay::lbl2v, &StateRecord::twos, nullptr, &frmPlay::dueces},
    {"lbl3", "lbl3v", &frmPlay::lbl3, &frmPlay::lbl3v, &StateRecord::te, nullptr, &frmPlay::threes},
    {"lbl4", "lbl4v", &frmPlay::lbl4, &frmPlay::lbl4v, &StateRecord::fr, nullptr, &frmPlay::fours},
    {"lbl5", "lbl5v", &frmPlay::lbl5, &frmPlay::lbl5v, &StateRecord::fv, nullptr, &frmPlay::fives},
    {"lbl6", "lbl6v", &frmPlay::lbl6, &frmPlay::lbl6v, &StateRecord::sx, nullptr, &frmPlay::sixes},
    {"lbl3kind", "lbl3kindv", &frmPlay::lbl3kind, &frmPlay::lbl3kindv, &StateRecord::tekind, "3kind",
     &frmPlay::startStraightChain},
    {"lbl4kind", "lbl4kindv", &frmPlay::lbl4kind, &frmPlay::lbl4kindv, &StateRecord::frkind, "4kind",
     &frmPlay::startStraightChain},
    {"LblFullhouse", "lblFullhousev", &frmPlay::LblFullhouse, &frmPlay::lblFullhousev, &StateRecord::flhouse, nullptr,
     &frmPlay::startFullHouseChain},
    {"lblSmall", "lblSmallv", &frmPlay::lblSmall, &frmPlay::lblSmallv, &StateRecord::sm, "Small",
     &frmPlay::startStraightChain},
    {"lblLarge", "lblLargev", &frmPlay::lblLarge, &frmPlay::lblLargev, &StateRecord::la, "Large",
     &frmPlay::startStraightChain},
    {"lblKorvex", "lblKorvexv", &frmPlay::lblKorvex, &frmPlay::lblKorvexv, &StateRecord::kor, nullptr,
     &frmPlay::startKorvex},
    {"lblChance", "lblChancev", &frmPlay::lblChance, &frmPlay::lblChancev, &StateRecord::ch, nullptr, &frmPlay::chance},
}};

namespace {
const QColor kBlue(0, 0, 255);
}  // namespace

// The one evaluation every category and every pattern test goes through.
// What a filled row holds, the game says; the evaluation decides whether the
// click enters the dice.
void frmPlay::evaluate(Row row, bool matches, bool highlight) {
  if (game_.rolls() == 0) return;
  if (game_.filled(row)) return;
  if (!matches) return;
  if (commit == "True") {
    enter(row);
  } else {
    captionColours_[row] = highlight ? kBlue : QColor(Qt::black);
  }
}

// Fills a category and ends the turn: the after-commit sequence.
void frmPlay::enter(Row row, bool scratched) {
  const std::vector<GameEvent> events = game_.apply(scratched ? Command::scratch(row) : Command::enter(row));
  if (events.empty()) return;
  (this->*kCategories[row].value)->setText(QString::number(game_.entry(row).value_or(0)));
  total();
  normal();
  // Told before the end of the game, which may wait on the player's name.
  tell(events.front());
  countrolls();
}

// The upper rows and Chance always qualify; the rules say when the hint pass
// marks them.
void frmPlay::evaluateCounted(Row row) {
  evaluate(row, true, rules::hinted(row, rules::countFaces(game_.view().dice)));
}

void frmPlay::aces() { evaluateCounted(kAces); }
void frmPlay::dueces() { evaluateCounted(kDueces); }
void frmPlay::threes() { evaluateCounted(kThrees); }
void frmPlay::fours() { evaluateCounted(kFours); }
void frmPlay::fives() { evaluateCounted(kFives); }
void frmPlay::sixes() { evaluateCounted(kSixes); }

void frmPlay::chance() { evaluateCounted(kChance); }

void frmPlay::korvex(std::int16_t& A, std::int16_t& B, std::int16_t& C, std::int16_t& D, std::int16_t& E) {
  evaluate(kKorvex, A == B && B == C && C == D && D == E, true);
}

// The chains and tests take the dice by reference and only read them: a copy
// of the game's faces serves.
void frmPlay::passDice(DiceTest test) {
  std::array<std::int16_t, 5> d = dice();
  (this->*test)(d[0], d[1], d[2], d[3], d[4]);
}

void frmPlay::startStraightChain() { passDice(&frmPlay::st1); }
void frmPlay::startFullHouseChain() { passDice(&frmPlay::fh1); }
void frmPlay::startKorvex() { passDice(&frmPlay::korvex); }

void frmPlay::runCategory(Row row) {
  const Category& c = kCategories[row];
  if (c.selector != nullptr) you = c.selector;
  (this->*c.evaluation)();
}

void frmPlay::categoryClick(Row row) {
  commit = "True";
  runCategory(row);
  commit = "False";
}

void frmPlay::hintPass() {
  for (const Row row : {kAces, kDueces, kThrees, kFours, kFives, kSixes, kChance, kThreeKind, kFourKind, kFullHouse,
                        kSmall, kLarge, kKorvex}) {
    runCategory(row);
  }
}

// The list holds the rows in the card's order, so the entry chosen is the row.
void frmPlay::scratchCommand() {
  const int chosen = Scratch->currentIndex();
  if (chosen < 0) return;
  const auto row = static_cast<Row>(chosen);
  if (!game_.filled(row)) enter(row, true);
}

}  // namespace korvex
