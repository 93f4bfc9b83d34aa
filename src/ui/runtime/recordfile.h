#pragma once

#include <functional>
#include <string>

#include "ui/runtime/records.h"

namespace korvex {

// A record file on disk. Every change is made under an exclusive lock on a
// fresh read of the file, and lands whole or not at all: the new contents go
// to a temporary file that replaces the old one in a single rename, so a
// crash or a second copy of the game never leaves a torn or stale file.
class RecordFile {
 public:
  explicit RecordFile(std::string path);

  const std::string& path() const { return path_; }

  // Creates the file, empty, when it does not exist. False when it cannot.
  bool create() const;

  // The current contents; a file that cannot be read reads as empty.
  Records read() const;

  // Re-reads the file under the lock, lets `change` edit the records and
  // writes them back. Returns the empty text, or why the file could not be
  // written.
  std::string update(const std::function<void(Records&)>& change) const;

 private:
  std::string path_;
};

}  // namespace korvex
