#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace korvex::bench {

// The instructions a whole command executes, all its threads together, as
// callgrind counts them: a figure a busy machine does not change. Zero when
// the command cannot be run under callgrind.
inline std::uint64_t instructionsOf(const std::string& command) {
  const auto out = std::filesystem::temp_directory_path() / "korvex-bench-callgrind.out";
  std::filesystem::remove(out);
  const std::string run =
      "valgrind --tool=callgrind --callgrind-out-file=" + out.string() + " " + command + " > /dev/null 2>&1";
  if (std::system(run.c_str()) != 0) return 0;
  std::ifstream in(out);
  std::uint64_t total = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("totals: ", 0) == 0 || line.rfind("summary: ", 0) == 0)
      total = std::stoull(line.substr(line.find(' ') + 1));
  }
  std::filesystem::remove(out);
  return total;
}

}  // namespace korvex::bench
