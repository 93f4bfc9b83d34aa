#pragma once

#include <QByteArray>
#include <optional>
#include <string>

#include "game/gamerecord.h"

// A game record as one line of JSON, the form the history exports and
// imports:
//   {"format": "kor-vex-game", "version": 1, "id": …, "started": …, "ended": … or null,
//    "finished": …, "rules": {…}, "turns": [{"rolls": …, "holds": …, "entry": …,
//    "scratch": …, "points": …}, …], "total": …, "bonus": …, "place": … or null}
namespace korvex::history {

inline constexpr int kRecordVersion = 1;

// The record as one line of JSON, without the line's end.
std::string toJson(const GameRecord& record);

struct ParsedRecord {
  std::optional<GameRecord> record;
  std::string error;  // why the line is not a record, when it is not
};

// Reads one line. Keys it does not know are passed over; a record of a newer
// version, or one whose figures do not add up, is refused with the reason.
ParsedRecord fromJson(const QByteArray& line);

}  // namespace korvex::history
