#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

#include "advisor/advisor.h"

namespace korvex {

// Reads the game's advisor table from the cache folder, or works it out, on a
// thread of its own, and hands the advisor to `done` on `receiver`'s thread.
// Destroying the returned thread stops the work; `done` then never runs.
std::jthread loadAdvisor(const QString& cacheFolder, QObject* receiver,
                         std::function<void(std::shared_ptr<advisor::Advisor>)> done);

}  // namespace korvex
