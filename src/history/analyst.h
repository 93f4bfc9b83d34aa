#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "history/historystore.h"

namespace korvex::history {

// How the analysis of the waiting games stands: the games analysed so far
// and those still to do, each batch kept before it is told; at its end, what
// stopped it or the first game that could not be analysed, if anything did.
struct AnalysisProgress {
  int done = 0;
  int left = 0;
  bool ended = false;
  std::optional<std::string> problem{};
};

// Works out the analysis against best play of every finished game kept that
// has none yet, and keeps its figures and the mistakes to practise.
// `progress` is called now and then, and always once at the end unless
// stopped.
void analyseWaitingGames(const QString& historyPath, const std::filesystem::path& cacheFolder,
                         const std::function<void(const AnalysisProgress&)>& progress, const std::stop_token& stop);

// Analyses the waiting games beside the window, on a thread of its own and
// a second one for each batch, so that the statistics can show how many
// points a player gives away over time.
class Analyst {
 public:
  // `progress` is called on the analyst's thread.
  Analyst(QString historyPath, std::filesystem::path cacheFolder,
          std::function<void(const AnalysisProgress&)> progress);
  // Stops at the next game and waits.
  ~Analyst() = default;
  Analyst(const Analyst&) = delete;
  Analyst& operator=(const Analyst&) = delete;

 private:
  std::jthread thread_;
};

}  // namespace korvex::history
