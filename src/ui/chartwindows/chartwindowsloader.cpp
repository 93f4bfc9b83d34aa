#include <QCoreApplication>
#include <QLibrary>

#include "ui/chartwindows/chartwindows.h"

namespace korvex {

namespace {

const ChartWindows* linked = nullptr;

}  // namespace

void useLinkedChartWindows(const ChartWindows& windows) { linked = &windows; }

const ChartWindows* chartWindows(QString& why) {
  if (linked != nullptr) return linked;
  static QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/kor-vex-charts"));
  // Every symbol is bound at once, so that a module that does not fit this
  // program fails here and not in the middle of a window.
  module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
  const auto entry = reinterpret_cast<decltype(&korvexChartWindows)>(module.resolve("korvexChartWindows"));
  if (entry == nullptr) {
    why =
        QCoreApplication::translate("korvex::ChartWindows", "The charts cannot be shown: %1").arg(module.errorString());
    return nullptr;
  }
  linked = entry();
  return linked;
}

}  // namespace korvex
