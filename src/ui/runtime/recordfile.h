#pragma once

#include <functional>
#include <string>

#include "ui/runtime/records.h"

namespace korvex {

// A record file on disk, of which the program uses only the start: the first
// `usedBytes` bytes are read and written, and whatever follows them is kept
// as it is. Every change is made under an exclusive lock on the file's folder
// on a fresh read of the file. A symbolic link to the file stays a link: the
// file it leads to is the one changed, under the lock of its own folder.
//
// Only a regular file is used; a FIFO, device or folder reads as empty and
// refuses writes, and none is ever waited on.
class RecordFile {
 public:
  RecordFile(std::string path, std::size_t usedBytes);

  const std::string& path() const { return path_; }

  // Creates the file, empty, when it does not exist. False when it cannot,
  // or when what is there is not a regular file.
  bool create() const;

  // The used bytes; a file that cannot be read reads as empty.
  Records read() const;

  // Re-reads the file under the lock, lets `change` edit the records and
  // writes them back. Returns the empty text, or why the file could not be
  // written; a file without write permission is never replaced.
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

}  // namespace korvex
