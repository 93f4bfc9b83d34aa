#include "advisor/advisor.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "advisor/turn.h"

namespace korvex::advisor {

namespace {

// A query has one upper sum.
constexpr int kQueryLanes = 1;

int keptIndex(const rules::Dice& dice, const Held& held) {
  rules::FaceCounts counts{};
  for (std::size_t die = 0; die < kDice; ++die) {
    if (held[die]) ++counts[static_cast<std::size_t>(dice[die])];
  }
  return DiceSets::instance().indexOf(counts);
}

// A turn worked backwards from its card's entries, as far as its queries have needed.
struct WorkedTurn {
  std::uint64_t advisor = 0;  // no advisor has id 0
  Filled filled = kNoneFilled;
  int upperSum = 0;
  int from = 3;  // the earliest roll answered; after roll 3 the entries alone answer
  std::optional<EntryValues<kQueryLanes>> entries;
  // Left unset: every stage of a solve writes each value before it reads it.
  Turn<kQueryLanes> turn;

  const Turn<kQueryLanes>::Values& keep(int rolls) const { return rolls == 1 ? turn.keep1 : turn.keep2; }
};

// The position's turn, worked for positions after `rolls` rolls. Each thread
// keeps the last one, so the queries of a turn share one solve, and a 13 KB
// buffer is neither made nor cleared for each.
const WorkedTurn& worked(std::uint64_t advisor, const Table& table, const RollPoints& points, const Position& position,
                         int rolls) {
  thread_local const std::unique_ptr<WorkedTurn> last = std::make_unique_for_overwrite<WorkedTurn>();
  if (last->advisor != advisor || last->filled != position.filled || last->upperSum != position.upperSum) {
    last->advisor = 0;  // matches nothing until the new entries are in
    last->entries.emplace(table, position.filled, UpperSums<kQueryLanes>{position.upperSum});
    last->from = 3;
    last->filled = position.filled;
    last->upperSum = position.upperSum;
    last->advisor = advisor;
  }
  if (rolls < last->from) {
    last->turn.solveAfter(rolls, *last->entries, points);
    last->from = rolls;
  }
  return *last;
}

Option entryOption(const WorkedTurn& turn, const Position& position, Row row, bool scratch,
                   const rules::Parameters& rules) {
  Option option;
  option.kind = Option::Kind::kEnter;
  option.row = row;
  // A scratch reads no dice: before the first roll they show nothing.
  const auto counts = scratch ? rules::FaceCounts{} : rules::countFaces(position.dice);
  if (rules::isUpper(row)) {
    const int count = scratch ? 0 : counts[static_cast<std::size_t>(row) + 1];
    option.points = (row + 1) * count;
    option.value = turn.entries->upper(row, count)[0];
  } else {
    option.points = scratch ? 0 : rules::points(row, counts, rules);
    option.value = static_cast<Value>(option.points) + turn.entries->lower(row)[0];
  }
  return option;
}

Option holdOption(const WorkedTurn& turn, const Position& position, const Held& held, int kept) {
  Option option;
  option.kind = Option::Kind::kHold;
  option.held = held;
  option.value = turn.keep(position.rolls)[static_cast<std::size_t>(kept)][0];
  return option;
}

// The set kept by every choice of held dice, by the choice's bits: the choice
// without its lowest die, and that die.
std::array<int, 1u << kDice> keptSets(const rules::Dice& dice) {
  const auto& sets = DiceSets::instance();
  std::array<int, 1u << kDice> kept{};
  kept[0] = sets.firstOfSize(0);
  for (unsigned choice = 1; choice < kept.size(); ++choice) {
    const auto die = static_cast<std::size_t>(std::countr_zero(choice));
    kept[choice] = sets[kept[choice & (choice - 1)]].plus[static_cast<std::size_t>(dice[die] - 1)];
  }
  return kept;
}

// Every choice of a position after a roll, entries first in row order, then each
// distinct hold.
template <typename Visit>
void eachOption(const WorkedTurn& turn, const Position& position, const rules::Parameters& rules, Visit visit) {
  for (int row = 0; row < kRows; ++row) {
    if (!isFilled(position.filled, static_cast<Row>(row)))
      visit(entryOption(turn, position, static_cast<Row>(row), false, rules));
  }
  if (position.rolls == 3) return;
  const auto kept = keptSets(position.dice);
  std::array<bool, kSets> seen{};
  for (unsigned choice = 0; choice < kept.size(); ++choice) {
    if (seen[static_cast<std::size_t>(kept[choice])]) continue;
    seen[static_cast<std::size_t>(kept[choice])] = true;
    Held held{};
    for (std::size_t die = 0; die < kDice; ++die) held[die] = (choice >> die & 1u) != 0;
    visit(holdOption(turn, position, held, kept[choice]));
  }
}

std::uint64_t newId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

bool isScratch(const Position& position, Row row, int points, const rules::Parameters& rules) {
  return points == 0 && (position.rolls == 0 || rules::points(row, rules::countFaces(position.dice), rules) > 0);
}

Advisor::Advisor(Table table)
    : table_(std::move(table)), points_(std::make_shared<const RollPoints>(table_.rules())), id_(newId()) {}

std::optional<std::string> Advisor::problem(const Position& position) const {
  if ((position.filled & ~kAllFilled) != 0) return "the card has only " + std::to_string(kRows) + " rows";
  if (position.filled == kAllFilled) return std::string("no row is open");
  if (position.rolls < 0 || position.rolls > 3) return std::string("rolls taken must be 0 to 3");
  if (!upperSumPossible(position.filled, position.upperSum)) {
    return "the filled upper rows cannot add up to " + std::to_string(position.upperSum);
  }
  if (position.rolls > 0) {
    for (const int die : position.dice) {
      if (die < 1 || die > kFaces) return "a die shows " + std::to_string(die) + ", not 1 to 6";
    }
  }
  return std::nullopt;
}

namespace {

void require(const Advisor& advisor, const Position& position) {
  if (const auto why = advisor.problem(position)) throw std::invalid_argument(*why);
}

}  // namespace

double Advisor::value(const Position& position) const {
  require(*this, position);
  if (position.rolls == 0) return table_.at(position.filled, position.upperSum);
  return best(position).value;
}

Option Advisor::best(const Position& position) const {
  require(*this, position);
  if (position.rolls == 0) throw std::invalid_argument("there is no choice before the first roll");
  std::optional<Option> best;
  eachOption(worked(id_, table_, *points_, position, position.rolls), position, rules(), [&](const Option& option) {
    if (!best || option.value > best->value) best = option;
  });
  return *best;
}

Option Advisor::entry(const Position& position, Row row, bool scratch) const {
  require(*this, position);
  if (isFilled(position.filled, row)) throw std::invalid_argument("the row is already filled");
  return entryOption(worked(id_, table_, *points_, position, 3), position, row, scratch || position.rolls == 0,
                     rules());
}

Option Advisor::rollAll(const Position& position) const {
  require(*this, position);
  if (position.rolls != 0) throw std::invalid_argument("all five are rolled only before the first roll");
  Option option;
  option.kind = Option::Kind::kHold;
  option.value = table_.at(position.filled, position.upperSum);
  return option;
}

Option Advisor::hold(const Position& position, const Held& held) const {
  require(*this, position);
  if (position.rolls != 1 && position.rolls != 2) throw std::invalid_argument("dice are held only after roll 1 or 2");
  return holdOption(worked(id_, table_, *points_, position, position.rolls), position, held,
                    keptIndex(position.dice, held));
}

std::vector<Option> Advisor::options(const Position& position) const {
  require(*this, position);
  std::vector<Option> options;
  if (position.rolls == 0) return options;
  options.reserve(kRows + (1u << kDice));
  eachOption(worked(id_, table_, *points_, position, position.rolls), position, rules(),
             [&](const Option& option) { options.push_back(option); });
  // Entries come first, so a hold of all five dice never outranks the entry it only postpones.
  std::stable_sort(options.begin(), options.end(), [](const Option& a, const Option& b) { return a.value > b.value; });
  return options;
}

double Advisor::cost(const Position& position, const Option& chosen) const { return value(position) - chosen.value; }

}  // namespace korvex::advisor
