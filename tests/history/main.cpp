#include <gtest/gtest.h>

#include <QCoreApplication>

#include "history/database.h"

// The database driver is a plugin, and the recorder's thread hands its
// answers back through the event loop: both want an application object.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  korvex::history::useLinkedDatabase(*korvexHistoryDatabase());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
