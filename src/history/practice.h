#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// When a position of the player's own games comes back for practice. Time is
// counted in answers given, over all positions: a position answered with the
// best choice comes back after kFirstGap, then kSecondGap answers, and is
// learnt at a streak of kLearntAt; a wrong answer starts the streak afresh
// and brings the position back after kWrongGap answers.
namespace korvex::history {

inline constexpr int kWrongGap = 2;
inline constexpr int kFirstGap = 4;
inline constexpr int kSecondGap = 8;
inline constexpr int kLearntAt = 3;
// A choice within this many expected points of the best is as good as it.
inline constexpr double kSameAsBest = 1e-6;

struct PracticeProgress {
  int streak = 0;  // best answers in a row
  int due = 0;     // the count of answers from which it is due again; 0 before its first answer
  bool learnt = false;

  bool operator==(const PracticeProgress&) const = default;
};

// The progress after an answer that cost `cost`; `answered` counts the
// answers given so far, this one included.
PracticeProgress afterAnswer(const PracticeProgress& before, double cost, int answered);

// The position to practise after `answered` answers: one answered before
// whose turn has come, the longest due first; else the first never answered;
// else the one due soonest. Nothing when every position is learnt.
std::optional<std::size_t> nextToPractise(const std::vector<PracticeProgress>& positions, int answered);

}  // namespace korvex::history
