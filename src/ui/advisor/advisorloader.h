#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

#include "advisor/advisor.h"

namespace korvex {

// The game's advisor of the cache folder, shared with every other user of
// the folder (advisor/advisors.h), got on a thread of its own and handed to
// `done` on `receiver`'s thread.
// Destroying the returned thread stops the work; `done` then never runs.
std::jthread loadAdvisor(const QString& cacheFolder, QObject* receiver,
                         std::function<void(std::shared_ptr<const advisor::Advisor>)> done);

}  // namespace korvex
