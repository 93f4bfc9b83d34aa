/*
 * Reads game summaries on one background thread. ask() queues a request and wakes serve(), which
 * takes the oldest, reads it from the store and hands the result to the callback.
 */
#include "history/summaryreader.h"

#include <utility>

#include "history/historystore.h"

namespace korvex::history {

SummaryReader::SummaryReader(QString historyPath, std::function<void(SummariesRead&&)> read)
    : path_(std::move(historyPath)),
      read_(std::move(read)),
      thread_([this](const std::stop_token& stop) { serve(stop); }) {}

SummaryReader::~SummaryReader() {
  // The stop also wakes a thread waiting in serve(), as that wait watches the token.
  thread_.request_stop();
  thread_.join();
}

void SummaryReader::ask(std::optional<std::string> after) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(after));
  }
  asked_.notify_one();
}

void SummaryReader::serve(const std::stop_token& stop) {
  // Made on this thread, which alone may use the connection; opened at the
  // first read.
  std::optional<HistoryStore> store;
  while (true) {
    std::optional<std::string> after;
    {
      std::unique_lock lock(mutex_);
      if (!asked_.wait(lock, stop, [this] { return !waiting_.empty(); })) return;
      after = std::move(waiting_.front());
      waiting_.erase(waiting_.begin());
    }
    if (!store) store.emplace(path_);
    SummariesRead read{after, store->summaries(after), std::nullopt};
    if (!store->usable()) read.problem = store->problem();
    // Called without the lock, so the callback may itself call ask().
    read_(std::move(read));
  }
}

}  // namespace korvex::history
