#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "advisor/solver.h"
#include "advisor/table.h"

// The solved table kept on disk between runs, one file per set of rules.
namespace korvex::advisor {

// The file name, within the cache folder, of the table for these rules.
std::string tableFileName(const rules::Parameters& rules);

// The table stored at `file`, or nothing when the file is missing, damaged,
// of another format or solved for other rules.
std::optional<Table> loadTable(const std::filesystem::path& file, const rules::Parameters& rules);

// Writes through a temporary file in the same folder and a rename, so a reader
// sees the old file or the whole new one. Creates the folder. False on failure.
bool saveTable(const Table& table, const std::filesystem::path& file);

// The table from the cache folder, solved and stored there when the cached one
// cannot be used. A folder that cannot be written only costs the next run a solve;
// with the empty path, nothing is read or kept.
// Nothing when the solve is stopped.
std::optional<Table> loadOrSolve(const std::filesystem::path& folder, const rules::Parameters& rules,
                                 std::stop_token stop = {}, int threads = 2);

}  // namespace korvex::advisor
