/*
 * Keeps the open files in a map ordered by number, which every method here works on.
 */
#include "ui/runtime/filetable.h"

namespace korvex {

int FileTable::freeFile() const {
  int number = 1;
  while (files_.count(number) != 0) ++number;
  return number;
}

void FileTable::open(int number, const std::string& path, std::size_t usedBytes) {
  // A number already in use gets the new file in place of the old one.
  const RecordFile& file = files_.insert_or_assign(number, RecordFile(path, usedBytes)).first->second;
  file.create();
}

const RecordFile* FileTable::file(int number) const {
  const auto it = files_.find(number);
  return it == files_.end() ? nullptr : &it->second;
}

}  // namespace korvex
