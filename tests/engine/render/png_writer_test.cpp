/*
 * Checks that WritePng reports a failed write with the path and the system's own error text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/temp_folder.h"
#include "engine/render/image.h"

namespace pg {
namespace {

TEST(PngWriterTest, AFailedWriteSaysTheSystemsReason) {
  pg::testing::TempFolder folder;
  const std::vector<uint8_t> pixel(4, 255);
  std::string error;
  EXPECT_TRUE(WritePng((folder / "ok.png").string(), 1, 1, pixel, &error)) << error;
  // The causes differ on purpose: the first two paths cannot be opened for writing, while
  // /dev/full opens and then fails when data is written.
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {(folder / "missing/x.png").string(), "No such file or directory"},
      {folder.path().string(), "Is a directory"},
      {"/dev/full", "No space left on device"},
  };
  for (const auto& c : cases) {
    error.clear();
    EXPECT_FALSE(WritePng(c.path, 1, 1, pixel, &error)) << c.path;
    EXPECT_EQ(error, "cannot write " + c.path + ": " + c.reason);
  }
}

}  // namespace
}  // namespace pg
