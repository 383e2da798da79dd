// The window tests' entry: one application on the offscreen platform for all
// tests, set up as the program sets itself up.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/platform.h"
#include "app/start_up.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  go::SetUpApplication(application);
  const int result = RUN_ALL_TESTS();
  go::platform::ShutDownSound();
  return result;
}
