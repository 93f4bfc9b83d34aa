/*
 * Fetches the shared advisor on a worker thread and posts it to the receiver's event loop, where
 * the callback runs.
 */
#include "ui/advisor/advisorloader.h"

#include "advisor/advisors.h"
#include "scoring/rules.h"

namespace korvex {

std::jthread loadAdvisor(const QString& cacheFolder, QObject* receiver,
                         std::function<void(std::shared_ptr<const advisor::Advisor>)> done) {
  return std::jthread(
      [receiver, folder = cacheFolder.toStdString(), done = std::move(done)](const std::stop_token& stop) {
        auto loaded = advisor::Advisors::in(folder)->forRules(rules::kGameRules, stop);
        // With no advisor to hand over, nothing is posted and `done` is not called.
        if (!loaded) return;
        QMetaObject::invokeMethod(
            receiver, [done, loaded] { done(loaded); }, Qt::QueuedConnection);
      });
}

}  // namespace korvex
