/*
 * Reads the history's figures on a worker thread, one request at a time. ask adds a time to the
 * waiting list under the mutex and wakes serve, which takes the oldest, reads the three periods
 * and the counts from its store, and hands the result to the callback on that same thread.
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
  thread_.request_stop();
  thread_.join();
}

void SummaryReader::ask(std::string monthAgo) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(monthAgo));
  }
  asked_.notify_one();
}

void SummaryReader::serve(const std::stop_token& stop) {
  // Made on this thread, which alone may use the connection; opened at the
  // first read.
  std::optional<HistoryStore> store;
  while (true) {
    SummariesRead read;
    {
      std::unique_lock lock(mutex_);
      if (!asked_.wait(lock, stop, [this] { return !waiting_.empty(); })) return;
      read.monthAgo = std::move(waiting_.front());
      waiting_.erase(waiting_.begin());
    }
    // The lock is released by now, so ask does not wait for a read to end.
    if (!store) store.emplace(path_);
    for (const Period period : {Period::kAll, Period::kLast30Days, Period::kLast100Games}) {
      read.periods[static_cast<std::size_t>(period)] = store->statistics(period, read.monthAgo);
    }
    read.games = store->gameCount();
    read.unanalysed = store->unanalysedCount();
    if (!store->usable()) read.problem = store->problem();
    read_(std::move(read));
  }
}

}  // namespace korvex::history
