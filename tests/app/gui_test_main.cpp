// The window tests' entry: one application on the offscreen platform for all
// tests, with the Gothic face as the dialogs' font.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/controls.h"
#include "app/platform.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  application.setFont(go::GothicFont(13));
  const int result = RUN_ALL_TESTS();
  go::platform::ShutDownSound();
  return result;
}
