#pragma once

#include <array>
#include <cstdint>

#include "advisor/dicesets.h"
#include "advisor/table.h"

// What each roll scores in each row, in the form the turn's entry pass reads.
// An entry that scores nothing is worth the next turn start alone, the same for
// every roll, so a roll lists only the rows it scores in and masks the others.
namespace korvex::advisor {

inline constexpr int kLowerRows = kRows - kThreeKind;

// An upper row's worth after a roll, looked up by its face and the dice showing it.
constexpr int gainIndex(int face, int count) { return (face - 1) * (kDice + 1) + count; }
inline constexpr int kGains = gainIndex(kFaces + 1, 0);

class RollPoints {
 public:
  struct Roll {
    // The gainIndex of each face the roll shows, the first repeated to make
    // five: the better of a row and itself is the row, and five need no count.
    std::array<std::uint8_t, kDice> shown{};
    std::uint8_t missing = 0;    // bit f - 1: no die shows face f
    std::uint8_t scratched = 0;  // bit i: the lower row kThreeKind + i scores nothing
    std::uint8_t scoringCount = 0;
    std::array<std::uint8_t, kLowerRows> scoring{};  // the lower rows that score, less kThreeKind
    std::array<Value, kLowerRows> points{};          // and what each scores
  };

  explicit RollPoints(const rules::Parameters& rules);

  // Roll r is the five-dice set kFirstRoll + r.
  const Roll& operator[](int roll) const { return rolls_[static_cast<std::size_t>(roll)]; }

 private:
  std::array<Roll, kRolls> rolls_{};
};

}  // namespace korvex::advisor
