// Free space of the drive that holds a folder, against the standard library's answer.
#include "platform/disk_space.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {
class Disk_Space : public Temp_Folder_Test {};
}  // namespace

TEST_F(Disk_Space, TellsWhatTheCurrentDriveHasFree)
{
  unsigned long long free_bytes = 0;
  ASSERT_TRUE(Disk_Free_Bytes("./", &free_bytes));
  const unsigned long long expected = std::filesystem::space(".").available;
  // Other programs write meanwhile; the two answers come a moment apart.
  const unsigned long long slack = 256ULL << 20;
  EXPECT_LE(free_bytes, expected + slack);
  EXPECT_GE(free_bytes + slack, expected);
  EXPECT_FALSE(Disk_Free_Bytes("missing/", &free_bytes));
}
