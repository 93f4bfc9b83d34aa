#pragma once

#include <map>
#include <string>

#include "ui/runtime/recordfile.h"

namespace korvex {

// The run time's table of open record files, by file number.
class FileTable {
 public:
  // The lowest file number not in use, from 1.
  int freeFile() const;
  // Opens `path` under `number`, creating the file empty when it is missing;
  // the program uses its first `usedBytes` bytes.
  // The file stays usable when it cannot be created: it then reads as empty
  // and refuses writes.
  void open(int number, const std::string& path, std::size_t usedBytes);
  void close(int number) { files_.erase(number); }
  // The file under `number`, or null when none is open under it.
  const RecordFile* file(int number) const;
  std::size_t openCount() const { return files_.size(); }

 private:
  std::map<int, RecordFile> files_;
};

}  // namespace korvex
