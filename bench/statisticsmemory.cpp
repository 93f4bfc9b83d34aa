// What the statistics window adds to a program started afresh:
// `korvex_statisticsmemory HISTORY` opens the history as the game does, then
// the statistics window from the chart windows' module, loaded only then,
// waits for the games to be read and paints each of its tabs. It prints the
// memory the process held before the module was loaded, what it holds at the
// end and its peak since, in megabytes, on one line.
#include <QApplication>
#include <QTabWidget>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "history/recorder.h"
#include "ui/chartwindows/chartwindows.h"

namespace {

// "VmRSS" now, "VmHWM" at the peak, in megabytes.
double heldMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  }
  return 0;
}

void paintAll(QWidget* window) {
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->inherits("QChartView")) child->grab();
  }
  window->grab();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  QApplication app(argc, argv);
  korvex::history::Recorder recorder(QString::fromLocal8Bit(argv[1]));
  recorder.flush();
  QWidget game;
  game.show();
  game.grab();
  QApplication::processEvents();

  // The peak starts again from what is held now.
  std::ofstream("/proc/self/clear_refs") << "5";
  const double before = heldMegabytes("VmRSS");
  QString why;
  const korvex::ChartWindows* windows = korvex::chartWindows(why);
  if (windows == nullptr) {
    std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
    return 1;
  }
  QWidget* statistics = windows->statistics(recorder, QString(), QString(), &game);
  windows->openStatistics(statistics);
  paintAll(statistics);
  while (statistics->property("reading").toBool()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  for (QTabWidget* tabs : statistics->findChildren<QTabWidget*>()) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      paintAll(statistics);
    }
  }
  std::printf("%.1f %.1f %.1f\n", before, heldMegabytes("VmRSS"), heldMegabytes("VmHWM"));
  return 0;
}
