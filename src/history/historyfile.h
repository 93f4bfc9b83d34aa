#pragma once

#include <sys/types.h>

#include <QString>
#include <array>
#include <mutex>
#include <optional>
#include <span>
#include <utility>

// The history's file as it lies on disk, looked at before SQLite opens it:
// SQLite follows links, waits on a FIFO and applies any write-ahead log it
// finds beside a file, so none of that reaches it unchecked.
namespace korvex::history {

// The suffixes of a database's own name ("") and of the files SQLite keeps
// beside it: its write-ahead log, the log's index and its rollback journal.
inline constexpr std::array<const char*, 4> kWholeSet = {"", "-wal", "-shm", "-journal"};
// The write-ahead log and its index alone.
inline constexpr std::array<const char*, 2> kLogs = {"-wal", "-shm"};

struct HistoryFile {
  bool exists = false;
  bool inWalMode = false;  // by the file's header
  // Whether a connection of this process has it open already: its header
  // is then not read, and its logs are that connection's own.
  bool held = false;
  // Why the file cannot be used, if it cannot: a link, or not a regular
  // file, where the history or one of its companions should be.
  std::optional<QString> refused;
};

// The files this process has open through SQLite. Closing any descriptor
// of a file drops every POSIX lock the process holds on it, SQLite's among
// them, and another process may then take the log for unused and delete it:
// a file held here is looked at with lstat alone, never opened beside SQLite.
class HeldFiles {
 public:
  using Key = std::pair<dev_t, ino_t>;

  // Held from looking at a file until its connection is marked as holding
  // it, so that no other thread opens a descriptor on it in between.
  static std::unique_lock<std::mutex> lock();
  // Marks the regular file at `path` as open through SQLite once more;
  // nothing when there is none.
  static std::optional<Key> hold(const QString& path);
  static void release(const std::optional<Key>& key);
  // Why an export or import may not use `path`, if it may not: reading or
  // replacing the history itself would drop SQLite's locks or its games.
  static std::optional<QString> refusedForExchange(const QString& path);
};

// Looks at `path` and its companions without following a link and without
// waiting on anything that is not a regular file; call it under
// `HeldFiles::lock()`.
HistoryFile lookAt(const QString& path);

// Makes the empty history file, private to the player, never through a
// link; one that another copy of the game made meanwhile, if it is a regular
// file, is taken as made. False when it could not. Under `HeldFiles::lock()`.
bool makePrivateFile(const QString& path);

// Makes a history left readable by others by an older version private to
// the player; one the player made read-only is left as it is. It opens no
// descriptor on the file, for SQLite holds it open by then.
void keepPrivate(const QString& path);

// Moves the files of `path` with these suffixes that exist to the same names
// with `tag` after the path (history.sqlite.damaged-20261217-041502-wal, …).
// Returns the new name of `path`, or nothing when a move failed.
std::optional<QString> moveAside(const QString& path, const QString& tag, std::span<const char* const> suffixes);

// The time now, to tag a file set aside: 20261217-041502.
QString stamp();

}  // namespace korvex::history
