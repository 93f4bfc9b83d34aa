#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <thread>

namespace korvex::history {

// Works out, on a thread of its own, the analysis against best play of every
// finished game kept that has none yet, and keeps what it finds, so that the
// statistics can show how many points a player gives away over time.
class Analyst {
 public:
  // `progress` is called on the analyst's thread now and then and once at
  // the end, with the games analysed so far and those still to do.
  Analyst(QString historyPath, std::filesystem::path cacheFolder, std::function<void(int done, int left)> progress);
  // Stops at the next game and waits.
  ~Analyst() = default;
  Analyst(const Analyst&) = delete;
  Analyst& operator=(const Analyst&) = delete;

 private:
  std::jthread thread_;
};

}  // namespace korvex::history
