#include "history/analyst.h"

#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "advisor/analysis.h"
#include "advisor/tablecache.h"
#include "history/historystore.h"

namespace korvex::history {

namespace {

// What the history keeps of a game's analysis: its figures, and the choices
// worth practising. A choice before the first roll shows no dice to choose
// by, so it is not practised.
Analysed keptOf(const std::string& id, const advisor::GameAnalysis& a) {
  Analysed kept{id, {a.lost, a.luck, static_cast<int>(a.choices.size()), {}}};
  for (const advisor::Choice& c : a.choices) {
    if (c.grade != advisor::Grade::kNone) ++kept.figures.graded[static_cast<std::size_t>(c.grade) - 1];
    if (c.grade >= advisor::Grade::kMistake && c.roll > 0) kept.mistakes.push_back({c.turn, c.roll});
  }
  return kept;
}

struct Work {
  const GameRecord* game;
  std::shared_ptr<const advisor::Advisor> advisor;
};

// Analyses a batch on this thread and one more: the advisor's queries are
// const, and each thread keeps its own worked turns.
std::vector<Analysed> analyseBatch(const std::vector<Work>& batch, const std::stop_token& stop) {
  std::vector<std::optional<Analysed>> out(batch.size());
  const auto analyseRange = [&batch, &out, &stop](std::size_t from, std::size_t to) {
    for (std::size_t n = from; n < to && !stop.stop_requested(); ++n) {
      try {
        out[n] = keptOf(batch[n].game->id, advisor::analyse(*batch[n].advisor, *batch[n].game));
      } catch (const std::invalid_argument&) {
        // A record that is no game under its rules has nothing to show.
      }
    }
  };
  {
    const std::size_t half = batch.size() / 2;
    const std::jthread other(analyseRange, half, batch.size());
    analyseRange(0, half);
  }
  std::vector<Analysed> found;
  for (std::optional<Analysed>& a : out) {
    if (a) found.push_back(std::move(*a));
  }
  return found;
}

}  // namespace

std::shared_ptr<const advisor::Advisor> Advisors::of(const rules::Parameters& rules, const std::stop_token& stop) {
  auto& advisor = advisors_[{rules.bonusAbove, rules.bonusPoints, rules.fiveEqualIsFullHouse}];
  if (!advisor) {
    auto table = advisor::loadOrSolve(cacheFolder_, rules, stop);
    if (table) advisor = std::make_shared<const advisor::Advisor>(std::move(*table));
  }
  return advisor;
}

void analyseWaitingGames(const QString& historyPath, const std::filesystem::path& cacheFolder,
                         const std::function<void(int, int)>& progress, const std::stop_token& stop) {
  HistoryStore store(historyPath);
  std::set<std::string> waiting;
  for (const GameSummary& g : store.summaries()) {
    if (g.finished && !g.analysis) waiting.insert(g.id);
  }
  const int all = static_cast<int>(waiting.size());
  int done = 0;
  if (all > 0) {
    const std::vector<GameRecord> games = store.games();
    Advisors advisors(cacheFolder);
    // Kept a batch at a time: one transaction for many games.
    constexpr std::size_t kBatch = 200;
    std::vector<Work> batch;
    for (auto game = games.begin(); game != games.end(); ++game) {
      if (waiting.contains(game->id)) {
        auto advisor = advisors.of(game->rules, stop);
        if (!advisor) return;
        batch.push_back({&*game, std::move(advisor)});
      }
      if (batch.size() < kBatch && (batch.empty() || std::next(game) != games.end())) continue;
      const std::vector<Analysed> found = analyseBatch(batch, stop);
      if (stop.stop_requested() || !store.saveAnalyses(found)) return;
      done += static_cast<int>(batch.size());
      batch.clear();
      if (done < all) progress(done, all - done);
    }
  }
  progress(done, all - done);
}

Analyst::Analyst(QString historyPath, std::filesystem::path cacheFolder,
                 std::function<void(int done, int left)> progress)
    : thread_([path = std::move(historyPath), cache = std::move(cacheFolder), report = std::move(progress)](
                  const std::stop_token& stop) { analyseWaitingGames(path, cache, report, stop); }) {}

}  // namespace korvex::history
