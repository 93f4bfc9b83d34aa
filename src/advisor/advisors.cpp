/*
 * Keeps the loads of different rule sets independent of each other. A caller marks its key in
 * loading_, gives up the mutex for the slow load, then takes it again to publish the result and
 * wake the waiters.
 */
#include "advisor/advisors.h"

#include <utility>

#include "advisor/tablecache.h"

namespace korvex::advisor {

std::shared_ptr<Advisors> Advisors::in(const std::filesystem::path& folder) {
  static std::mutex mutex;
  // Folders are compared as written, so two spellings of one path get separate advisors.
  static std::map<std::filesystem::path, std::shared_ptr<Advisors>> all;
  const std::scoped_lock lock(mutex);
  auto& advisors = all[folder];
  if (!advisors) advisors = std::make_shared<Advisors>(folder);
  return advisors;
}

std::shared_ptr<const Advisor> Advisors::forRules(const rules::Parameters& rules, const std::stop_token& stop) {
  const Key& key = rules;
  std::unique_lock lock(mutex_);
  // A false result means stop was requested. After a load that gave nothing, the next waiter finds
  // neither mark nor entry and loads the table itself.
  if (!done_.wait(lock, stop, [&] { return !loading_.contains(key); })) return nullptr;
  if (const auto held = held_.find(key); held != held_.end()) return held->second;
  loading_.insert(key);
  lock.unlock();
  // However the load ends, those waiting for it go on.
  const auto finish = [&](const std::shared_ptr<const Advisor>& loaded) {
    lock.lock();
    loading_.erase(key);
    if (loaded) held_[key] = loaded;
    done_.notify_all();
  };
  std::shared_ptr<const Advisor> loaded;
  try {
    if (auto table = loadOrSolve(folder_, rules, stop)) loaded = std::make_shared<const Advisor>(std::move(*table));
  } catch (...) {
    finish(nullptr);
    throw;
  }
  finish(loaded);
  return loaded;
}

}  // namespace korvex::advisor
