// Making folders.
#include "platform/directory.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {
class Directory : public Temp_Folder_Test {};
}  // namespace

TEST_F(Directory, MakesOneLevelAndSaysWhenItDidNot)
{
  EXPECT_TRUE(Make_Directory("data/"));
  EXPECT_TRUE(std::filesystem::is_directory("data"));
  EXPECT_FALSE(Make_Directory("data"));  // already there
  // The parent folder does not exist, and one call makes one level only. The check after it shows
  // that the failed call left no parent behind.
  EXPECT_FALSE(Make_Directory("missing/inner/"));
  EXPECT_FALSE(File_Exists("missing"));
  // Works without the trailing slash too, now that the parent is there.
  EXPECT_TRUE(Make_Directory("data/inner"));
  EXPECT_TRUE(std::filesystem::is_directory("data/inner"));
}
