#pragma once

#include <QString>
#include <memory>

#include "game/gamerecord.h"

namespace korvex::history {

class Recorder;

// Keeps a recorder's games in its history, on the recorder's thread.
class Keeper {
 public:
  virtual ~Keeper() = default;
  virtual void store(const GameRecord& game) = 0;
  virtual void setKeep(bool keep) = 0;
};

// What of the history stands on Qt SQL and SQLite: it comes from a module
// beside the program, loaded at its first use, so that a start loads neither
// before its first paint.
struct Database {
  // Opens the history at `path` for `recorder`, on the thread that calls it.
  std::unique_ptr<Keeper> (*keeper)(const QString& path, Recorder& recorder);
  // --export-history or --import-history of `file`: the exit status.
  int (*runCommand)(const QString& option, const QString& file, const QString& historyPath);
};

// For a program with the history's database linked in, which then loads no
// module; given before any recorder opens.
void useLinkedDatabase(const Database& database);

// The database, from the module beside the program, loaded at the first
// call; null when it cannot be loaded, with the reason in `why`.
const Database* database(QString& why);

}  // namespace korvex::history

// The module's one entry.
extern "C" const korvex::history::Database* korvexHistoryDatabase();
