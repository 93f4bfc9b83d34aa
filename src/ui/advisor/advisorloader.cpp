#include "ui/advisor/advisorloader.h"

#include "advisor/tablecache.h"
#include "scoring/rules.h"

namespace korvex {

std::jthread loadAdvisor(const QString& cacheFolder, QObject* receiver,
                         std::function<void(std::shared_ptr<advisor::Advisor>)> done) {
  return std::jthread(
      [receiver, folder = cacheFolder.toStdString(), done = std::move(done)](const std::stop_token& stop) {
        auto table = advisor::loadOrSolve(folder, rules::kGameRules, stop);
        if (!table) return;
        auto loaded = std::make_shared<advisor::Advisor>(std::move(*table));
        QMetaObject::invokeMethod(
            receiver, [done, loaded] { done(loaded); }, Qt::QueuedConnection);
      });
}

}  // namespace korvex
