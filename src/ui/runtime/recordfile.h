#pragma once

#include <QString>
#include <functional>
#include <string>

#include "ui/runtime/records.h"

namespace korvex {

// A record file on disk, of which the program uses only the start: the first
// `usedBytes` bytes are read and written, and whatever follows them is kept
// as it is. Every change is made under an exclusive lock on the file's folder
// on a fresh read of the file.
//
// Only a regular file of the program's is used; a FIFO, device or folder, a
// symbolic link, which is never followed, and a file whose first record
// holds no value read as empty and refuse writes, and none is ever waited on
// or written to.
class RecordFile {
 public:
  RecordFile(std::string path, std::size_t usedBytes);

  const std::string& path() const { return path_; }

  // Creates the file, empty, when it does not exist. False when it cannot,
  // or when what is there is not a regular file (a link is not).
  bool create() const;

  // The used bytes; a file that cannot be read reads as empty.
  Records read() const;

  // Re-reads the file under the lock, lets `change` edit the records and
  // writes them back. Returns the empty text, or why the file could not be
  // written; a file without write permission is never replaced.
  // inPlayersWords() gives the reason to show.
  std::string update(const std::function<void(Records&)>& change) const;

  // Called, when set, at each numbered step of a write in update(), so that
  // a test can end the process there. Never set by the program.
  static inline void (*stepHook)(int step) = nullptr;

  // Where the process's open files can be reached by name, through which a
  // new file without a name is given one. A test points it elsewhere to stand
  // for a system where it is not mounted.
  static inline const char* openFilesDir = "/proc/self/fd";

 private:
  std::string path_;
  std::size_t usedBytes_;
};

// A reason RecordFile gives, in the player's language where it is one of its
// own; the system's reasons stay in the system's words.
QString inPlayersWords(const std::string& reason);

}  // namespace korvex
