#include "history/analyst.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "advisor/analysis.h"
#include "advisor/tablecache.h"
#include "history/historystore.h"

namespace korvex::history {

namespace {

AnalysisFigures figuresOf(const advisor::GameAnalysis& a) {
  AnalysisFigures f{a.lost, a.luck, static_cast<int>(a.choices.size()), {}};
  for (const advisor::Choice& c : a.choices) {
    if (c.grade != advisor::Grade::kNone) ++f.graded[static_cast<std::size_t>(c.grade) - 1];
  }
  return f;
}

void work(const QString& path, const std::filesystem::path& cache, const std::function<void(int, int)>& progress,
          const std::stop_token& stop) {
  HistoryStore store(path);
  std::set<std::string> waiting;
  for (const GameSummary& g : store.summaries()) {
    if (g.finished && !g.analysis) waiting.insert(g.id);
  }
  const int all = static_cast<int>(waiting.size());
  int done = 0;
  // Kept a batch at a time: one transaction for many games.
  constexpr int kBatch = 200;
  std::vector<std::pair<std::string, AnalysisFigures>> found;
  if (all > 0) {
    std::map<std::tuple<int, int, bool>, std::unique_ptr<advisor::Advisor>> advisors;
    for (const GameRecord& game : store.games()) {
      if (stop.stop_requested()) return;
      if (!waiting.contains(game.id)) continue;
      auto& advisor = advisors[{game.rules.bonusAbove, game.rules.bonusPoints, game.rules.fiveEqualIsFullHouse}];
      if (!advisor) {
        auto table = advisor::loadOrSolve(cache, game.rules, stop);
        if (!table) return;
        advisor = std::make_unique<advisor::Advisor>(std::move(*table));
      }
      try {
        found.emplace_back(game.id, figuresOf(advisor::analyse(*advisor, game)));
      } catch (const std::invalid_argument&) {
        // A record that is no game under its rules has nothing to show.
      }
      if (++done % kBatch == 0) {
        if (!store.saveAnalyses(found)) return;
        found.clear();
        if (done < all) progress(done, all - done);
      }
    }
  }
  if (!found.empty() && !store.saveAnalyses(found)) return;
  progress(done, all - done);
}

}  // namespace

Analyst::Analyst(QString historyPath, std::filesystem::path cacheFolder,
                 std::function<void(int done, int left)> progress)
    : thread_([path = std::move(historyPath), cache = std::move(cacheFolder),
               report = std::move(progress)](const std::stop_token& stop) { work(path, cache, report, stop); }) {}

}  // namespace korvex::history
