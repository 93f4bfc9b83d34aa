#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stop_token>

#include "advisor/advisor.h"

namespace korvex::advisor {

// The advisors of one cache folder, one for each set of rules, shared by all
// who ask: the first to ask for a set of rules reads its table from the
// folder, or solves and keeps it there, on the asking thread, while any other
// asking for the same rules waits for that one and gets the same advisor. So
// a run reads each table once and holds one copy of it, however many windows
// and threads use it.
class Advisors {
 public:
  // Everyone asking with the same folder gets the same advisors; the empty
  // folder reads and keeps nothing on disk.
  static std::shared_ptr<Advisors> in(const std::filesystem::path& folder);

  explicit Advisors(std::filesystem::path folder) : folder_(std::move(folder)) {}
  Advisors(const Advisors&) = delete;
  Advisors& operator=(const Advisors&) = delete;

  // Nothing when `stop` is requested before the table is in.
  std::shared_ptr<const Advisor> forRules(const rules::Parameters& rules, const std::stop_token& stop = {});

 private:
  // The whole rule set, so that a rule added to it never lets two sets
  // share one table.
  using Key = rules::Parameters;

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable_any done_;
  std::map<Key, std::shared_ptr<const Advisor>> held_;
  std::set<Key> loading_;
};

}  // namespace korvex::advisor
