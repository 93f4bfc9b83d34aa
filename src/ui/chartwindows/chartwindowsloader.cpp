/*
 * Hands out one table of chart window functions, registered by the program or fetched from the
 * module, and keeps its address for later calls.
 */
#include <QCoreApplication>

#include "ui/chartwindows/chartwindows.h"
#include "ui/runtime/modulebeside.h"

namespace korvex {

namespace {

const ChartWindows* linked = nullptr;

}  // namespace

// Only the address is kept, so `windows` must outlive its use.
void useLinkedChartWindows(const ChartWindows& windows) { linked = &windows; }

const ChartWindows* chartWindows(QString& why) {
  if (linked != nullptr) return linked;
  QString failure;
  const auto entry = reinterpret_cast<decltype(&korvexChartWindows)>(
      moduleEntry(QStringLiteral("kor-vex-charts"), "korvexChartWindows", failure));
  if (entry == nullptr) {
    // `linked` stays null on failure, so the next call tries the module again.
    why = QCoreApplication::translate("korvex::ChartWindows", "The charts cannot be shown: %1").arg(failure);
    return nullptr;
  }
  linked = entry();
  return linked;
}

}  // namespace korvex
