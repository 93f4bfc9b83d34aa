#include "advisor/advisor.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "advisor/turn.h"

namespace korvex::advisor {

namespace {

// The turn takes lanes in pairs; a query has one upper sum and puts it in both.
constexpr int kQueryLanes = 2;

int rollIndex(const rules::Dice& dice) { return DiceSets::instance().indexOf(rules::countFaces(dice)) - kFirstRoll; }

int keptIndex(const rules::Dice& dice, const Held& held) {
  rules::FaceCounts counts{};
  for (std::size_t die = 0; die < kDice; ++die) {
    if (held[die]) ++counts[static_cast<std::size_t>(dice[die])];
  }
  return DiceSets::instance().indexOf(counts);
}

// The turn worked backwards from this position's card, for its one upper sum.
struct Worked {
  Worked(const Table& table, const RollPoints& points, const Position& position)
      : entries(table, position.filled, UpperSums<kQueryLanes>{position.upperSum, position.upperSum}) {
    turn->solve(entries, points);
  }

  EntryValues<kQueryLanes> entries;
  std::unique_ptr<Turn<kQueryLanes>> turn = std::make_unique<Turn<kQueryLanes>>();
};

}  // namespace

Advisor::Advisor(Table table) : table_(std::move(table)), points_(std::make_shared<const RollPoints>(table_.rules())) {}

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
  const Worked worked(table_, *points_, position);
  const auto roll = static_cast<std::size_t>(kFirstRoll) + static_cast<std::size_t>(rollIndex(position.dice));
  switch (position.rolls) {
    case 1:
      return worked.turn->scratch[roll][0];
    case 2:
      return worked.turn->keep1[roll][0];
    default:
      return worked.turn->keep2[roll][0];
  }
}

Option Advisor::entry(const Position& position, Row row, bool scratch) const {
  require(*this, position);
  if (isFilled(position.filled, row)) throw std::invalid_argument("the row is already filled");
  const EntryValues<kQueryLanes> entries(table_, position.filled,
                                         UpperSums<kQueryLanes>{position.upperSum, position.upperSum});
  Option option;
  option.kind = Option::Kind::kEnter;
  option.row = row;
  const auto counts = rules::countFaces(position.dice);
  if (rules::isUpper(row)) {
    const int count = scratch ? 0 : counts[static_cast<std::size_t>(row) + 1];
    option.points = (row + 1) * count;
    option.value = entries.upper(row, count)[0];
  } else {
    option.points = scratch ? 0 : rules::points(row, counts, table_.rules());
    option.value = static_cast<Value>(option.points) + entries.lower(row)[0];
  }
  return option;
}

Option Advisor::hold(const Position& position, const Held& held) const {
  require(*this, position);
  if (position.rolls != 1 && position.rolls != 2) throw std::invalid_argument("dice are held only after roll 1 or 2");
  const Worked worked(table_, *points_, position);
  const auto& keep = position.rolls == 1 ? worked.turn->keep1 : worked.turn->keep2;
  Option option;
  option.kind = Option::Kind::kHold;
  option.held = held;
  option.value = keep[static_cast<std::size_t>(keptIndex(position.dice, held))][0];
  return option;
}

std::vector<Option> Advisor::options(const Position& position) const {
  require(*this, position);
  std::vector<Option> options;
  if (position.rolls == 0) return options;
  for (int row = 0; row < kRows; ++row) {
    if (!isFilled(position.filled, static_cast<Row>(row))) options.push_back(entry(position, static_cast<Row>(row)));
  }
  if (position.rolls < 3) {
    const Worked worked(table_, *points_, position);
    const auto& keep = position.rolls == 1 ? worked.turn->keep1 : worked.turn->keep2;
    std::array<bool, kSets> seen{};
    for (unsigned choice = 0; choice < (1u << kDice); ++choice) {
      Held held{};
      for (std::size_t die = 0; die < kDice; ++die) held[die] = (choice >> die & 1u) != 0;
      const auto kept = static_cast<std::size_t>(keptIndex(position.dice, held));
      if (seen[kept]) continue;
      seen[kept] = true;
      Option option;
      option.kind = Option::Kind::kHold;
      option.held = held;
      option.value = keep[kept][0];
      options.push_back(option);
    }
  }
  // Entries come first, so a hold of all five dice never outranks the entry it only postpones.
  std::stable_sort(options.begin(), options.end(), [](const Option& a, const Option& b) { return a.value > b.value; });
  return options;
}

double Advisor::cost(const Position& position, const Option& chosen) const { return value(position) - chosen.value; }

}  // namespace korvex::advisor
