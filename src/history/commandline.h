#pragma once

#include <QString>

namespace korvex::history {

// `kor-vex --export-history FILE` writes every game of the history at
// `historyPath` to FILE as JSON Lines; `--import-history FILE` adds the games
// of FILE that are not stored yet. FILE "-" is standard output or input.
// Returns the exit status: 0, 1 when the history or the file failed, 2 when
// a line of the file could not be read (the others are still imported).
int runHistoryCommand(const QString& option, const QString& file, const QString& historyPath);

}  // namespace korvex::history
