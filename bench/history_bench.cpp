// The history's costs with 10,000 games kept: an event recorded on the
// window's thread, the statistics window opened with its charts drawn, and
// the bytes a finished game takes on disk.
#include <benchmark/benchmark.h>

#include <QChartView>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <future>

#include "../tests/history/games.h"
#include "advisor/analysis.h"
#include "advisor/solver.h"
#include "advisor/tablecache.h"
#include "history/analyst.h"
#include "history/historystore.h"
#include "history/recorder.h"
#include "ui/statistics/statisticswindow.h"

namespace korvex {
namespace {

constexpr int kGames = 10000;

// Made once a run: 10,000 finished games over two years.
const QString& generatedHistory() {
  static QTemporaryDir dir;
  static const QString path = dir.filePath(QStringLiteral("history.sqlite"));
  static const bool made = [] {
    std::mt19937 random(1);
    std::vector<GameRecord> games;
    for (int n = 0; n < kGames; ++n) {
      char started[32];
      std::snprintf(started, sizeof started, "20%02d-%02d-%02dT%02d:%02d:00Z", 25 + n / 5000, 1 + n / 420 % 12,
                    1 + n / 15 % 28, n / 2 % 24, n % 60);
      games.push_back(history::test::randomGame(random, kRows, "bench-" + std::to_string(n), started));
    }
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.started < b.started; });
    return history::HistoryStore(path).merge(games) == kGames;
  }();
  if (!made) std::abort();
  return path;
}

// One game as the window tells it: two rolls and an entry a turn.
std::vector<GameEvent> gameEvents() {
  using Kind = GameEvent::Kind;
  std::vector<GameEvent> events{{.kind = Kind::kNewGame}};
  for (int turn = 1; turn <= kRows; ++turn) {
    for (int roll = 1; roll <= 2; ++roll) {
      GameEvent e{.kind = Kind::kRoll, .turn = turn};
      e.view.rolls = roll;
      e.view.dice = {1, 2, 3, 4, roll};
      events.push_back(e);
    }
    events.push_back({.kind = Kind::kEntry, .turn = turn, .row = static_cast<Row>(turn - 1)});
  }
  events.push_back({.kind = Kind::kGameOver, .turn = kRows});
  events.push_back({.kind = Kind::kLeft, .turn = kRows});
  return events;
}

// Each event's time on the window's thread; p99 is the figure to hold to.
void RecordEvent(benchmark::State& state) {
  history::Recorder recorder(generatedHistory());
  recorder.flush();
  const std::vector<GameEvent> events = gameEvents();
  std::vector<double> micros;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    recorder.follow(events[next]);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    next = (next + 1) % events.size();
  }
  recorder.flush();
  std::sort(micros.begin(), micros.end());
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
}
BENCHMARK(RecordEvent)->Iterations(2000);

void StatisticsOpen(benchmark::State& state) {
  history::Recorder recorder(generatedHistory());
  QWidget game;
  for (auto _ : state) {
    StatisticsWindow statistics(recorder, QString(), QString(), &game);
    statistics.refresh();
    statistics.show();
    for (QChartView* chart : statistics.findChildren<QChartView*>()) benchmark::DoNotOptimize(chart->grab());
    benchmark::DoNotOptimize(statistics.grab());
  }
}
BENCHMARK(StatisticsOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// One finished game held against best play, the table already in memory.
void AnalyseOneGame(benchmark::State& state) {
  static const advisor::Advisor advisor(*advisor::solveTable(rules::kGameRules));
  std::mt19937 random(3);
  std::vector<GameRecord> games;
  for (int n = 0; n < 64; ++n) games.push_back(history::test::randomGame(random, kRows, "g", "2026-12-17T04:15:02Z"));
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(advisor::analyse(advisor, games[next++ % games.size()]));
}
BENCHMARK(AnalyseOneGame)->Unit(benchmark::kMillisecond);

// The points given away in each of 10,000 games, worked out for the
// statistics' chart off the window's thread; the best play is read from a
// cache folder solved once before.
void AnalyseHistory(benchmark::State& state) {
  static QTemporaryDir dir;
  const std::string cache = dir.filePath(QStringLiteral("cache")).toStdString();
  advisor::loadOrSolve(cache, rules::kGameRules);
  for (auto _ : state) {
    state.PauseTiming();
    const QString copy = dir.filePath(QStringLiteral("copy.sqlite"));
    QFile::remove(copy);
    QFile::copy(generatedHistory(), copy);
    std::promise<void> finished;
    state.ResumeTiming();
    const history::Analyst analyst(copy, cache, [&finished](const history::AnalysisProgress& progress) {
      if (progress.ended) finished.set_value();
    });
    finished.get_future().wait();
  }
}
BENCHMARK(AnalyseHistory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void HistoryBytesPerGame(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(generatedHistory());
  state.counters["bytes_per_game"] = static_cast<double>(QFileInfo(generatedHistory()).size()) / kGames;
}
BENCHMARK(HistoryBytesPerGame)->Iterations(1);

}  // namespace
}  // namespace korvex
