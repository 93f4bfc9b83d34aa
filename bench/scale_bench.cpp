// The history at 100,000 games: the statistics window opened on analysed
// games, on games just imported and in a program started afresh, and the
// import, export and review commands. The commands run as the player runs
// them, in a process of their own, measured by the kernel's account of it;
// the window's memory is what the process holds more once it is painted.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <QChartView>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../tests/history/games.h"
#include "advisor/tablecache.h"
#include "callgrind.h"
#include "history/historystore.h"
#include "history/recorder.h"
#include "history/recordjson.h"
#include "ui/statistics/statisticswindow.h"

extern char** environ;

namespace korvex {
namespace {

constexpr int kGames = 100'000;

const QTemporaryDir& folder() {
  static const QTemporaryDir dir;
  return dir;
}

QString pathOf(const char* name) { return folder().filePath(QString::fromLatin1(name)); }

// 100,000 games over five years, a sixteenth of them left unfinished,
// written a line at a time.
const QString& records() {
  static const QString path = pathOf("games.jsonl");
  static const bool made = [] {
    std::ofstream out(path.toStdString());
    std::mt19937 random(1);
    for (int n = 0; n < kGames; ++n) {
      char started[32];
      std::snprintf(started, sizeof started, "20%02d-%02d-%02dT%02d:%02d:00Z", 21 + n / 20000, 1 + n / 1700 % 12,
                    1 + n / 60 % 28, n / 3 % 24, n % 60);
      out << history::toJson(
                 history::test::randomGame(random, n % 16 == 0 ? 9 : kRows, "scale-" + std::to_string(n), started))
          << '\n';
    }
    return static_cast<bool>(out);
  }();
  if (!made) std::abort();
  return path;
}

struct Usage {
  double cpuSeconds = 0;
  double peakMegabytes = 0;
};

// Runs a program of the build with the history and the cache in the
// benchmark's folder, its output to `output`.
Usage run(const std::vector<std::string>& arguments, const QString& output) {
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
  environment.push_back("XDG_DATA_HOME=" + pathOf("data").toStdString());
  environment.push_back("XDG_CACHE_HOME=" + pathOf("cache").toStdString());
  std::vector<char*> argv, envp;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, output.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) std::abort();
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return {seconds(usage.ru_utime) + seconds(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

std::string program(const char* name) { return std::string(KORVEX_RUNTIME_DIR) + "/" + name; }

void report(benchmark::State& state, const Usage& usage) {
  state.SetIterationTime(usage.cpuSeconds);
  state.counters["cpu_s"] = usage.cpuSeconds;
  state.counters["peak_MB"] = usage.peakMegabytes;
}

const QString& historyPath() {
  static const QString path = pathOf("data/kor-vex/history.sqlite");
  return path;
}

// The records imported into a fresh history: each import is the first.
void ImportHistory(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(historyPath() + QString::fromLatin1(suffix));
    report(state, run({program("kor-vex"), "--import-history", records().toStdString()}, pathOf("import.out")));
  }
}
BENCHMARK(ImportHistory)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// Kept aside once imported, with no game analysed.
const QString& importedHistory() {
  static const QString path = pathOf("imported.sqlite");
  static const bool made = [] {
    run({program("kor-vex"), "--import-history", records().toStdString()}, pathOf("import.out"));
    return QFile::copy(historyPath(), path);
  }();
  if (!made) std::abort();
  return path;
}

void ExportHistory(benchmark::State& state) {
  QFile::remove(historyPath());
  QFile::copy(importedHistory(), historyPath());
  for (auto _ : state) {
    report(state, run({program("kor-vex"), "--export-history", "-"}, pathOf("export.jsonl")));
  }
}
BENCHMARK(ExportHistory)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

void ReviewHistory(benchmark::State& state) {
  for (auto _ : state) {
    report(state, run({program("kor-vex-advisor"), "--review", records().toStdString()}, pathOf("review.jsonl")));
  }
}
BENCHMARK(ReviewHistory)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// A start of the game to its history opened after the first paint, on
// 100,000 games beside an empty history: whole-program instructions counted
// by callgrind, and the CPU time of a run without it.
void StartOnTheHistory(benchmark::State& state) {
  const QString empty = pathOf("start-empty.sqlite");
  const QString full = pathOf("start-full.sqlite");
  if (!QFile::exists(empty) && !history::HistoryStore(empty).usable()) std::abort();
  if (!QFile::exists(full) && !QFile::copy(importedHistory(), full)) std::abort();
  const std::string start = program("korvex_firstpaint") + " ";
  for (auto _ : state) {
    const auto onEmpty = static_cast<double>(bench::instructionsOf(start + empty.toStdString()));
    const auto onFull = static_cast<double>(bench::instructionsOf(start + full.toStdString()));
    if (onEmpty == 0 || onFull == 0) {
      state.SkipWithError("the program does not run under callgrind");
      return;
    }
    const Usage emptyRun = run({program("korvex_firstpaint"), empty.toStdString()}, pathOf("start.out"));
    const Usage fullRun = run({program("korvex_firstpaint"), full.toStdString()}, pathOf("start.out"));
    state.SetIterationTime(fullRun.cpuSeconds);
    state.counters["empty_Minstr"] = onEmpty / 1e6;
    state.counters["full_Minstr"] = onFull / 1e6;
    state.counters["ratio"] = onFull / onEmpty;
    state.counters["empty_cpu_s"] = emptyRun.cpuSeconds;
    state.counters["full_cpu_s"] = fullRun.cpuSeconds;
    state.counters["cpu_ratio"] = fullRun.cpuSeconds / emptyRun.cpuSeconds;
  }
}
BENCHMARK(StartOnTheHistory)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// What the process holds, in megabytes: "VmRSS" now, "VmHWM" at its peak.
double heldMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  }
  return 0;
}

// The CPU time of the calling thread, in seconds.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void paint(StatisticsWindow& statistics) {
  for (QChartView* chart : statistics.findChildren<QChartView*>()) benchmark::DoNotOptimize(chart->grab());
  benchmark::DoNotOptimize(statistics.grab());
}

// Opens the statistics on `history` and paints it, then paints it again with
// the games once read; the memory it took stays in the counters, and the
// window's thread's time to its first paint in `painted_thread_s`.
void openStatistics(benchmark::State& state, const QString& history, const QString& cache) {
  history::Recorder recorder(history);
  recorder.flush();
  QWidget game;
  for (auto _ : state) {
    // The peak starts again from what is held now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = heldMegabytes("VmRSS");
    const double started = threadSeconds();
    StatisticsWindow statistics(recorder, cache, QString(), &game);
    statistics.refresh();
    statistics.show();
    paint(statistics);
    const double painted = threadSeconds() - started;
    state.counters["painted_thread_s"] = painted;
    // The time of a benchmark that takes its own: the first open's.
    state.SetIterationTime(painted);
    while (statistics.reading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    paint(statistics);
    state.counters["held_MB"] = heldMegabytes("VmRSS") - before;
    state.counters["peak_MB"] = heldMegabytes("VmHWM") - before;
  }
}

// Every game analysed: figures made up for each, as the statistics read
// them whatever they are.
const QString& analysedHistory() {
  static const QString path = pathOf("analysed.sqlite");
  static const bool made = [] {
    QFile::copy(importedHistory(), path);
    history::HistoryStore store(path);
    for (std::vector<GameRecord> games = store.unanalysed(1000); !games.empty();
         games = store.unanalysed(1000, games.back().id)) {
      std::vector<history::Analysed> found;
      for (const GameRecord& g : games) {
        found.push_back({g.id, {static_cast<double>(g.total % 37), g.total / 10.0 - 20.0, 40, {3, 2, 1}}, {{1, 1}}});
      }
      if (!store.saveAnalyses(found)) return false;
    }
    return store.unanalysedCount() == 0;
  }();
  if (!made) std::abort();
  return path;
}

void StatisticsOfAnalysedGames(benchmark::State& state) { openStatistics(state, analysedHistory(), QString()); }
BENCHMARK(StatisticsOfAnalysedGames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

// The statistics window in a program started afresh, on the analysed games
// and on an empty history: what the process holds more once the window is
// painted with the games, and its peak meanwhile, from before the chart
// windows' module is loaded; its time is the CPU of the program on the
// analysed games. The kernel's peak of a spawned program is no help here: it
// counts this process's, which the program was spawned from.
void StatisticsInAFreshStart(benchmark::State& state) {
  const QString empty = pathOf("fresh-empty.sqlite");
  if (!QFile::exists(empty) && !history::HistoryStore(empty).usable()) std::abort();
  const QString output = pathOf("fresh.out");
  for (auto _ : state) {
    for (const auto& [history, prefix] : {std::pair{analysedHistory(), ""}, std::pair{empty, "empty_"}}) {
      const Usage usage = run({program("korvex_statisticsmemory"), history.toStdString()}, output);
      double before = 0, after = 0, peak = 0;
      std::ifstream(output.toStdString()) >> before >> after >> peak;
      if (before == 0) std::abort();
      state.counters[std::string(prefix) + "held_MB"] = after - before;
      state.counters[std::string(prefix) + "peak_MB"] = peak - before;
      if (*prefix == 0) state.SetIterationTime(usage.cpuSeconds);
    }
  }
}
BENCHMARK(StatisticsInAFreshStart)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// The first open after an import: the window paints at once, and reads the
// games and starts their analysis beside it. The time is the window's
// thread's to its first paint; the analyst stops with the window.
void StatisticsFirstOpenAfterImport(benchmark::State& state) {
  const QString cache = pathOf("cache/kor-vex");
  advisor::loadOrSolve(cache.toStdString(), rules::kGameRules);
  const QString path = pathOf("first.sqlite");
  QFile::remove(path);
  QFile::copy(importedHistory(), path);
  openStatistics(state, path, cache);
}
BENCHMARK(StatisticsFirstOpenAfterImport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace korvex
