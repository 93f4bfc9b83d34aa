/*
 * Gives the history's database entry: the one set by useLinkedDatabase if any, otherwise the one
 * its module exports, or null with the reason in `why`.
 */
#include "history/database.h"
#include "ui/runtime/modulebeside.h"

namespace korvex::history {

namespace {

const Database* linked = nullptr;

}  // namespace

// Keeps only the address, so `database` must outlive its use.
void useLinkedDatabase(const Database& database) { linked = &database; }

const Database* database(QString& why) {
  if (linked != nullptr) return linked;
  QString failure;
  const auto entry = reinterpret_cast<decltype(&korvexHistoryDatabase)>(
      moduleEntry(QStringLiteral("kor-vex-history"), "korvexHistoryDatabase", failure));
  if (entry == nullptr) {
    why = QStringLiteral("its module cannot be loaded: %1").arg(failure);
    return nullptr;
  }
  return entry();
}

}  // namespace korvex::history
