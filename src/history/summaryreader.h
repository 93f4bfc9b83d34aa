#pragma once

#include <QString>
#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "history/statistics.h"

namespace korvex::history {

// What one read of the history's figures found.
struct SummariesRead {
  std::string monthAgo;                 // as asked
  std::array<Statistics, 3> periods{};  // by Period
  int games = 0;                        // kept, finished or not
  int unanalysed = 0;                   // finished games with no analysis yet
  std::optional<QString> problem;       // why the history is not usable, if it is not
};

// Reads the figures of the history's games on a thread of its own, with its
// own connection, so that a window showing them is painted while they are
// counted. Reads are made in the order asked.
class SummaryReader {
 public:
  // `read` is called on the reader's thread after each read.
  SummaryReader(QString historyPath, std::function<void(SummariesRead&&)> read);
  // Stops after the read under way and waits.
  ~SummaryReader();
  SummaryReader(const SummaryReader&) = delete;
  SummaryReader& operator=(const SummaryReader&) = delete;

  // Reads the figures of each period; `monthAgo` is the time 30 days before
  // now (UTC, ISO 8601).
  void ask(std::string monthAgo);

 private:
  void serve(const std::stop_token& stop);

  QString path_;
  std::function<void(SummariesRead&&)> read_;
  std::mutex mutex_;
  std::condition_variable_any asked_;
  std::vector<std::string> waiting_;
  std::jthread thread_;  // last, so that it starts with the rest made and stops first
};

}  // namespace korvex::history
