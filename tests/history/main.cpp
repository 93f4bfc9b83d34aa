#include <gtest/gtest.h>

#include <QCoreApplication>

// The database driver is a plugin, and the recorder's thread hands its
// answers back through the event loop: both want an application object.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
