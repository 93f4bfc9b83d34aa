#include "advisor/tablecache.h"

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

using Bytes = std::string;

template <typename T>
void put(Bytes& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// FNV-1a, 64 bits: enough to tell a damaged file from a good one.
std::uint64_t checksum(const char* data, std::size_t size) {
  std::uint64_t hash = 14695981039346656037ull;
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= static_cast<unsigned char>(data[i]);
    hash *= 1099511628211ull;
  }
  return hash;
}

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

}  // namespace

std::string tableFileName(const rules::Parameters& rules) {
  return "turn-values-above" + std::to_string(rules.bonusAbove) + "-bonus" + std::to_string(rules.bonusPoints) +
         (rules.fiveEqualIsFullHouse ? "-fivefull" : "-fivenotfull") + ".bin";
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
  const std::size_t size = expected.size() + valueBytes + sizeof(std::uint64_t);

  std::error_code error;
  if (std::filesystem::file_size(file, error) != size || error) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  Bytes bytes(size, '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  if (std::memcmp(bytes.data(), expected.data(), expected.size()) != 0) return std::nullopt;
  std::uint64_t stored = 0;
  std::memcpy(&stored, bytes.data() + size - sizeof stored, sizeof stored);
  if (stored != checksum(bytes.data(), size - sizeof stored)) return std::nullopt;
  std::memcpy(values.data(), bytes.data() + expected.size(), valueBytes);
  return table;
}

bool saveTable(const Table& table, const std::filesystem::path& file) {
  const auto& values = table.values();
  Bytes bytes = header(table.rules(), values.size());
  bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value));
  put(bytes, checksum(bytes.data(), bytes.size()));

  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  // A name of its own, so two programs saving at once do not write into one temporary file.
  auto temporary = file;
  temporary += ".tmp" + std::to_string(std::random_device{}());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
  if (auto table = loadTable(file, rules)) return table;
  SolveOptions options;
  options.threads = threads;
  options.stop = std::move(stop);
  auto table = solveTable(rules, options);
  if (table) saveTable(*table, file);
  return table;
}

}  // namespace korvex::advisor
