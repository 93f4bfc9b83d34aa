/*
 * Keeps a twenty-value list in which the score at index p belongs to the name at kPlaces + p;
 * enterScore reads it from the records, changes it and writes all of it back.
 */
#include "highscores/scorelist.h"

namespace korvex {

std::optional<std::size_t> placeFor(const ScoreList& list, int total) {
  for (std::size_t p = 0; p < kPlaces; ++p) {
    if (total > list[p].number()) return p;
  }
  return std::nullopt;
}

void insertAt(ScoreList& list, std::size_t place, int total, const std::string& name) {
  // Runs from the bottom up so that no place is overwritten before it is copied: for place 7, 8
  // goes to 9, then 7 to 8.
  for (std::size_t q = kPlaces - 1; q > place; --q) {
    list[q] = list[q - 1];
    list[kPlaces + q] = list[kPlaces + q - 1];
  }
  list[place] = Variant::integer(static_cast<std::int16_t>(total));
  list[kPlaces + place] = Variant::text(name);
}

ScoreList listIn(const Records& records) {
  ScoreList list;
  for (std::size_t n = 0; n < list.size(); ++n) list[n] = records.get(static_cast<int>(n) + 1);
  return list;
}

ScoreList enterScore(Records& records, int total, const std::optional<std::string>& name) {
  ScoreList list = listIn(records);
  const auto place = placeFor(list, total);
  if (name && place) insertAt(list, *place, total, *name);
  for (std::size_t n = 0; n < list.size(); ++n) records.put(static_cast<int>(n) + 1, list[n]);
  return list;
}

}  // namespace korvex
