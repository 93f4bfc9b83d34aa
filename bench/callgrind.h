#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace korvex::bench {

// The instructions each thread of a command executes, the main thread
// first, as callgrind counts them with `options` of its own besides: figures
// a busy machine does not change. Empty when the command cannot be run under
// callgrind.
inline std::vector<std::uint64_t> instructionsByThread(const std::string& command, const std::string& options = {}) {
  const auto folder = std::filesystem::temp_directory_path() / "korvex-bench-callgrind";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string run = "valgrind --tool=callgrind --separate-threads=yes " + options +
                          " --callgrind-out-file=" + (folder / "out").string() + " " + command + " > /dev/null 2>&1";
  std::vector<std::uint64_t> threads;
  if (std::system(run.c_str()) == 0) {
    // out-01, out-02, …, by callgrind's number of the thread.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename().string().rfind("out-", 0) == 0) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::ifstream in(file);
      std::uint64_t total = 0;
      for (std::string line; std::getline(in, line);) {
        if (line.rfind("totals: ", 0) == 0 || line.rfind("summary: ", 0) == 0)
          total = std::stoull(line.substr(line.find(' ') + 1));
      }
      threads.push_back(total);
    }
  }
  std::filesystem::remove_all(folder);
  return threads;
}

// The instructions a whole command executes, all its threads together.
inline std::uint64_t instructionsOf(const std::string& command) {
  const std::vector<std::uint64_t> threads = instructionsByThread(command);
  return std::accumulate(threads.begin(), threads.end(), std::uint64_t{0});
}

}  // namespace korvex::bench
