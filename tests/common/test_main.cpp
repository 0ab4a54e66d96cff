#include <gtest/gtest.h>

#include "common/temp_folder.h"
#include "engine/platform/data_folder.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Whatever a test saves goes to a folder of its own process, never the user's.
  pg::testing::TempFolder dataFolder;
  pg::platform::SetDataFolderOverride(dataFolder.path());
  return RUN_ALL_TESTS();
}
