/*
 * Tests kind, wholeness and range before the cast to int: 200 gives 201, while 2.5 or 201 gives 1.
 */
#include "game/rolloffset.h"

#include <cmath>

namespace korvex {

int burnInDraws(const Variant& offset) {
  const bool numeric = offset.kind() == Variant::Kind::Integer || offset.kind() == Variant::Kind::Single;
  const double d = offset.number();
  const bool whole = numeric && std::isfinite(d) && std::floor(d) == d && d >= 1 && d <= 200;
  return whole ? static_cast<int>(d) + 1 : 1;
}

}  // namespace korvex
