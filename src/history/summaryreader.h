#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "history/summary.h"

namespace korvex::history {

// What one read of the history's summaries found.
struct SummariesRead {
  std::optional<std::string> after;  // as asked: the games after this one alone
  std::vector<GameSummary> games;    // oldest first
  std::optional<QString> problem;    // why the history is not usable, if it is not
};

// Reads the summaries of the games on a thread of its own, with its own
// connection, so that a window showing them is painted while they are read.
// Reads are made in the order asked.
class SummaryReader {
 public:
  // `read` is called on the reader's thread after each read.
  SummaryReader(QString historyPath, std::function<void(SummariesRead&&)> read);
  // Stops after the read under way and waits.
  ~SummaryReader();
  SummaryReader(const SummaryReader&) = delete;
  SummaryReader& operator=(const SummaryReader&) = delete;

  // Reads every game, or with `after`, the games after that one alone.
  void ask(std::optional<std::string> after = std::nullopt);

 private:
  void serve(const std::stop_token& stop);

  QString path_;
  std::function<void(SummariesRead&&)> read_;
  std::mutex mutex_;
  std::condition_variable_any asked_;
  std::vector<std::optional<std::string>> waiting_;
  std::jthread thread_;  // last, so that it starts with the rest made and stops first
};

}  // namespace korvex::history
