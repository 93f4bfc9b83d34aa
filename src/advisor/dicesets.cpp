/*
 * Builds, once for the program, the numbered list of dice sets and the links between sets that
 * differ by one die. The constructor lists the sets by size, records each one's number under a key
 * made from its face counts, and then finds the links through those keys. After that the tables
 * are only read.
 */
#include "advisor/dicesets.h"

#include <cassert>

namespace korvex::advisor {

namespace {

// Counts of faces 1..6 as digits of a base-6 number: a dense lookup key.
int keyOf(const rules::FaceCounts& counts) {
  int key = 0;
  // Face 1 is the lowest digit: one 1 and two 2s give 1 + 2 * 6 = 13.
  for (int face = kFaces; face >= 1; --face) key = key * 6 + counts[static_cast<std::size_t>(face)];
  return key;
}

constexpr int kKeys = 6 * 6 * 6 * 6 * 6 * 6;

// Appends every set of `size` dice whose faces are at least `face`.
void listSets(int size, int face, rules::FaceCounts& counts, std::vector<rules::FaceCounts>& out) {
  if (size == 0) {
    out.push_back(counts);
    return;
  }
  // Starting from the last face taken keeps faces in rising order, so each set is listed once.
  for (int f = face; f <= kFaces; ++f) {
    ++counts[static_cast<std::size_t>(f)];
    listSets(size - 1, f, counts, out);
    --counts[static_cast<std::size_t>(f)];
  }
}

}  // namespace

const DiceSets& DiceSets::instance() {
  static const DiceSets sets;
  return sets;
}

DiceSets::DiceSets() : byKey_(kKeys, kNone) {
  std::vector<rules::FaceCounts> all;
  for (int size = 0; size <= kDice; ++size) {
    firstOfSize_[static_cast<std::size_t>(size)] = static_cast<int>(all.size());
    rules::FaceCounts counts{};
    listSets(size, 1, counts, all);
  }
  firstOfSize_[kDice + 1] = static_cast<int>(all.size());
  assert(all.size() == kSets);

  for (std::size_t i = 0; i < all.size(); ++i) {
    sets_[i].counts = all[i];
    byKey_[static_cast<std::size_t>(keyOf(all[i]))] = static_cast<std::int16_t>(i);
  }
  // Needs byKey_ complete, as `plus` points to sets with higher numbers.
  for (auto& set : sets_) {
    set.size = 0;
    for (int face = 1; face <= kFaces; ++face) set.size += set.counts[static_cast<std::size_t>(face)];
    for (int face = 1; face <= kFaces; ++face) {
      auto counts = set.counts;
      auto& count = counts[static_cast<std::size_t>(face)];
      ++count;
      set.plus[static_cast<std::size_t>(face - 1)] =
          set.size < kDice ? byKey_[static_cast<std::size_t>(keyOf(counts))] : kNone;
      // The count was raised by one above, so taking two leaves one die fewer than the set has.
      count -= 2;
      set.minus[static_cast<std::size_t>(face - 1)] =
          count >= 0 ? byKey_[static_cast<std::size_t>(keyOf(counts))] : kNone;
      if (count >= 0)
        set.smaller[static_cast<std::size_t>(set.smallerCount++)] = set.minus[static_cast<std::size_t>(face - 1)];
    }
  }
}

int DiceSets::indexOf(const rules::FaceCounts& counts) const {
  for (int face = 1; face <= kFaces; ++face) {
    const int count = counts[static_cast<std::size_t>(face)];
    // A count outside 0 to 5 would spill into another digit. Counts adding up to more than five
    // dice reach a key still at kNone.
    if (count < 0 || count > kDice) return kNone;
  }
  return byKey_[static_cast<std::size_t>(keyOf(counts))];
}

}  // namespace korvex::advisor
