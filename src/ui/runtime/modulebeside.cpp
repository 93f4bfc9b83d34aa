/*
 * Finds functions in libraries beside the program, through one lock-guarded table that holds a
 * QLibrary per module name.
 */
#include "ui/runtime/modulebeside.h"

#include <QCoreApplication>
#include <QLibrary>
#include <map>
#include <memory>
#include <mutex>

namespace korvex {

QFunctionPointer moduleEntry(const QString& name, const char* symbol, QString& why) {
  // Modules load on whichever thread first needs them.
  static std::mutex mutex;
  static std::map<QString, std::unique_ptr<QLibrary>> loaded;
  const std::scoped_lock lock(mutex);
  std::unique_ptr<QLibrary>& module = loaded[name];
  if (!module) {
    module = std::make_unique<QLibrary>(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    // Set before resolve(), which does the loading: hints come too late for a loaded library.
    module->setLoadHints(QLibrary::ResolveAllSymbolsHint);
  }
  const QFunctionPointer entry = module->resolve(symbol);
  // A missing file and a missing symbol both end here; on success `why` stays untouched.
  if (entry == nullptr) why = module->errorString();
  return entry;
}

}  // namespace korvex
