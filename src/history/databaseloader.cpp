#include <QCoreApplication>
#include <QLibrary>
#include <utility>

#include "history/database.h"

namespace korvex::history {

namespace {

const Database* linked = nullptr;

}  // namespace

void useLinkedDatabase(const Database& database) { linked = &database; }

const Database* database(QString& why) {
  if (linked != nullptr) return linked;
  // Loaded once, by whichever thread asks first.
  static const std::pair<const Database*, QString> loaded = []() -> std::pair<const Database*, QString> {
    static QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/kor-vex-history"));
    // Every symbol is bound at once, so that a module that does not fit this
    // program fails here and not in the middle of a write.
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const auto entry = reinterpret_cast<decltype(&korvexHistoryDatabase)>(module.resolve("korvexHistoryDatabase"));
    if (entry == nullptr) return {nullptr, QStringLiteral("its module cannot be loaded: %1").arg(module.errorString())};
    return {entry(), QString()};
  }();
  why = loaded.second;
  return loaded.first;
}

}  // namespace korvex::history
