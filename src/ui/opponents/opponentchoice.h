#pragma once

#include <QString>
#include <vector>

#include "advisor/player.h"
#include "ui/runtime/playername.h"

namespace korvex {

// A computer player as the player chose it.
struct Opponent {
  QString name;
  advisor::Level level = advisor::Level::kCasual;

  bool operator==(const Opponent&) const = default;
};

// How a computer turn is shown: all at once, or roll by roll at one of two paces.
enum class ShowSpeed { kInstant, kNormal, kSlow };

// The computer players the player chose to play against, none by default.
struct OpponentChoice {
  static constexpr int kMostOpponents = 3;
  static constexpr int kLongestName = kLongestPlayerName;

  std::vector<Opponent> opponents;
  ShowSpeed speed = ShowSpeed::kNormal;
  // The seats after the chosen ones as the player last left them, so that
  // choosing more players again brings them back; none at the end that is
  // as a seat is first offered.
  std::vector<Opponent> resting{};

  bool operator==(const OpponentChoice&) const = default;
};

// The name offered for seat 0 .. 2 before the player gives one.
QString defaultOpponentName(int seat);
// The name a seat takes for what was typed: the typed name made to follow
// the rule for names, or the seat's default when nothing is left of it.
QString opponentNameFor(int seat, const QString& typed);

// The choice kept in the settings file; none when the file is missing, empty
// or holds what this program did not write. What of it had to be left out or
// changed is said in `why`, when given, as one sentence that quotes the
// file's texts with their control characters escaped.
OpponentChoice readOpponentChoice(const QString& settingsFile, QString* why = nullptr);
// False when the file could not be written.
bool writeOpponentChoice(const QString& settingsFile, const OpponentChoice& choice);

}  // namespace korvex
