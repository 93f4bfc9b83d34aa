#include "history/analyst.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "advisor/advisors.h"
#include "advisor/analysis.h"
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

// Analyses a batch on two threads, which take its games one at a time: the
// advisor's queries are const, and each thread keeps its own worked turns.
// Meanwhile `alongside` runs on this thread before it joins in, so that the
// last batch is kept, and the next read, while this one is analysed. Why the
// first game that could not be analysed could not is kept in `refused`.
std::vector<Analysed> analyseBatch(const std::vector<Work>& batch, const std::function<void()>& alongside,
                                   std::optional<std::string>& refused, const std::stop_token& stop) {
  std::vector<std::optional<Analysed>> out(batch.size());
  std::vector<std::string> why(batch.size());
  std::atomic<std::size_t> next{0};
  const auto analyseSome = [&batch, &out, &why, &next, &stop] {
    for (std::size_t n = next++; n < batch.size() && !stop.stop_requested(); n = next++) {
      // Whatever a record read from the file holds, it ends this game's
      // analysis, not the program.
      try {
        out[n] = keptOf(batch[n].game->id, advisor::analyse(*batch[n].advisor, *batch[n].game));
      } catch (const std::exception& e) {
        why[n] = e.what();
      } catch (...) {
        why[n] = "unknown error";
      }
    }
  };
  {
    const std::jthread other(analyseSome);
    alongside();
    analyseSome();
  }
  std::vector<Analysed> found;
  for (std::size_t n = 0; n < batch.size(); ++n) {
    if (out[n]) found.push_back(std::move(*out[n]));
    if (!why[n].empty() && !refused) refused = "game " + batch[n].game->id + " cannot be analysed: " + why[n];
  }
  return found;
}

}  // namespace

void analyseWaitingGames(const QString& historyPath, const std::filesystem::path& cacheFolder,
                         const std::function<void(const AnalysisProgress&)>& progress, const std::stop_token& stop) {
  HistoryStore store(historyPath, kPatientMs);
  // Read and kept a batch at a time: one transaction for many games, and
  // no more of them in memory than two batches.
  constexpr std::size_t kBatch = 200;
  const int all = store.unanalysedCount();
  auto unread = static_cast<std::size_t>(all);  // games that came later wait for the next run
  const auto read = [&](const std::optional<std::string>& after) {
    std::vector<GameRecord> games = store.unanalysed(std::min(kBatch, unread), after);
    unread -= games.size();
    return games;
  };
  const auto advisors = advisor::Advisors::in(cacheFolder);
  std::vector<GameRecord> games = unread > 0 ? read(std::nullopt) : std::vector<GameRecord>{};
  std::vector<GameRecord> following;
  std::vector<Analysed> found;
  std::size_t foundIn = 0;  // the games of the batch found came from
  int done = 0;
  bool kept = true;
  std::optional<std::string> refused;
  const auto end = [&](std::optional<std::string> problem) {
    if (!problem && !store.usable()) problem = store.problem()->toStdString();
    if (!problem && (!kept || store.readFailed())) problem = store.lastProblem().toStdString();
    progress({.done = done,
              .left = all - done,
              .ended = true,
              .problem = problem ? std::move(problem) : std::move(refused)});
  };
  const auto keepAndRead = [&] {
    if (unread > 0 && !games.empty()) following = read(games.back().id);
    if (foundIn == 0) return;
    kept = kept && store.saveAnalyses(found);
    if (!kept) return;
    done += static_cast<int>(foundIn);
    foundIn = 0;
    if (done < all) progress({.done = done, .left = all - done});
  };
  while (!games.empty()) {
    std::vector<Work> batch;
    for (const GameRecord& game : games) {
      auto advisor = advisors->forRules(game.rules, stop);
      if (!advisor) return stop.stop_requested() ? void() : end("the best play for its rules cannot be worked out");
      batch.push_back({&game, std::move(advisor)});
    }
    std::vector<Analysed> next = analyseBatch(batch, keepAndRead, refused, stop);
    if (stop.stop_requested()) return;
    if (!kept) return end(std::nullopt);
    found = std::move(next);
    foundIn = batch.size();
    games = std::exchange(following, {});
  }
  keepAndRead();
  end(std::nullopt);
}

Analyst::Analyst(QString historyPath, std::filesystem::path cacheFolder,
                 std::function<void(const AnalysisProgress&)> progress)
    : thread_([path = std::move(historyPath), cache = std::move(cacheFolder), report = std::move(progress)](
                  const std::stop_token& stop) { analyseWaitingGames(path, cache, report, stop); }) {}

}  // namespace korvex::history
