#include "history/practice.h"

#include <tuple>

namespace korvex::history {

PracticeProgress afterAnswer(const PracticeProgress& before, double cost, int answered) {
  if (cost > kSameAsBest) return {0, answered + kWrongGap, false};
  const int streak = before.streak + 1;
  return {streak, answered + (streak == 1 ? kFirstGap : kSecondGap), streak >= kLearntAt};
}

std::optional<std::size_t> nextToPractise(const std::vector<PracticeProgress>& positions, int answered) {
  // Smaller goes first: a position come due, then a new one, then one not due yet.
  const auto rank = [answered](const PracticeProgress& p) {
    const int group = p.due == 0 ? 1 : p.due <= answered ? 0 : 2;
    return std::tuple(group, group == 1 ? 0 : p.due);
  };
  std::optional<std::size_t> next;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (!positions[i].learnt && (!next || rank(positions[i]) < rank(positions[*next]))) next = i;
  }
  return next;
}

}  // namespace korvex::history
