#include "advisor/tablecache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace korvex::advisor {

namespace {

// Raise when the layout of the file or the meaning of its values changes.
constexpr std::uint32_t kFormat = 1;
constexpr char kMagic[8] = {'K', 'V', 'X', 'T', 'U', 'R', 'N', '\n'};
constexpr char kTablePrefix[] = "turn-values-";
constexpr char kTempMark[] = ".tmp";  // ends a table name, then a random number

using Bytes = std::string;

template <typename T>
void put(Bytes& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// FNV-1a taken a 64-bit word at a time: each step is one-to-one, so any one
// changed word always changes the sum. Enough to tell a damaged file.
class Checksum {
 public:
  // The header and the values are whole words.
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    for (std::size_t at = 0; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at, sizeof word);
      hash_ = (hash_ ^ word) * 1099511628211ull;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// Everything before the values: what the values were solved for.
Bytes header(const rules::Parameters& rules, std::size_t valueCount) {
  Bytes bytes(kMagic, sizeof kMagic);
  put(bytes, kFormat);
  put(bytes, static_cast<std::int32_t>(rules.bonusAbove));
  put(bytes, static_cast<std::int32_t>(rules.bonusPoints));
  put(bytes, static_cast<std::uint32_t>(rules.fiveEqualIsFullHouse ? 1 : 0));
  put(bytes, static_cast<std::uint64_t>(valueCount));
  return bytes;
}

// An exclusive lock on a folder, held while one program writes a table there.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_;
};

// Temporary tables that a program killed while writing left behind. Under
// the folder's lock no other write is under way, so every one is stale.
void removeStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(kTablePrefix) && name.find(kTempMark) != std::string::npos && it->is_regular_file(error)) {
      std::filesystem::remove(it->path(), error);
    }
  }
}

}  // namespace

std::string tableFileName(const rules::Parameters& rules) {
  return kTablePrefix + std::string("above") + std::to_string(rules.bonusAbove) + "-bonus" +
         std::to_string(rules.bonusPoints) + (rules.fiveEqualIsFullHouse ? "-fivefull" : "-fivenotfull") + ".bin";
}

std::optional<Table> loadTable(const std::filesystem::path& file, const rules::Parameters& rules) {
  std::optional<Table> table;
  try {
    table.emplace(rules);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  auto& values = table->values();
  const Bytes expected = header(rules, values.size());
  const std::size_t valueBytes = values.size() * sizeof(Value);
  std::uint64_t stored = 0;

  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size != expected.size() + valueBytes + sizeof stored) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  Bytes found(expected.size(), '\0');
  in.read(found.data(), static_cast<std::streamsize>(found.size()));
  if (!in || found != expected) return std::nullopt;
  in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(valueBytes));
  in.read(reinterpret_cast<char*>(&stored), sizeof stored);
  if (!in) return std::nullopt;
  Checksum sum;
  sum.add(found.data(), found.size());
  sum.add(values.data(), valueBytes);
  if (sum.value() != stored) return std::nullopt;
  return table;
}

bool saveTable(const Table& table, const std::filesystem::path& file) {
  const auto& values = table.values();
  const Bytes head = header(table.rules(), values.size());
  const std::size_t valueBytes = values.size() * sizeof(Value);
  Checksum sum;
  sum.add(head.data(), head.size());
  sum.add(values.data(), valueBytes);
  const std::uint64_t stored = sum.value();

  std::error_code error;
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, error);
  const FolderLock lock(folder);
  removeStaleTemporaries(folder);
  // A name of its own, so two programs saving at once do not write into one temporary file.
  auto temporary = file;
  temporary += kTempMark + std::to_string(std::random_device{}());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
    out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(valueBytes));
    out.write(reinterpret_cast<const char*>(&stored), sizeof stored);
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

std::optional<Table> loadOrSolve(const std::filesystem::path& folder, const rules::Parameters& rules,
                                 std::stop_token stop, int threads) {
  const auto file = folder / tableFileName(rules);
  if (auto table = folder.empty() ? std::nullopt : loadTable(file, rules)) return table;
  SolveOptions options;
  options.threads = threads;
  options.stop = std::move(stop);
  auto table = solveTable(rules, options);
  if (table && !folder.empty()) saveTable(*table, file);
  return table;
}

}  // namespace korvex::advisor
