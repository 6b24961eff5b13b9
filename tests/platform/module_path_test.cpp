// The launcher's own path, the current directory and drive types, against the real system.
#include "platform/current_directory.h"
#include "platform/drive.h"
#include "platform/module_path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform_target.h"
#include "tests/support/temp_folder.h"

namespace {
class Current_Directory_Test : public Temp_Folder_Test {};
}  // namespace

TEST(Module_File_Name, NamesThisTestProgram)
{
  char path[260];
  const int length = Module_File_Name(path, sizeof path);
  ASSERT_GT(length, 0);
  ASSERT_LT(length, 260);
  EXPECT_EQ(static_cast<size_t>(length), strlen(path));
  const std::string name = std::filesystem::path(path).filename().string();
  EXPECT_EQ(Platform_Is_Windows ? "test_platform.exe" : "test_platform", name) << path;
  EXPECT_TRUE(File_Exists(path)) << path;
}

TEST(Module_File_Name, ReportsACutPathWithTheFullSize)
{
  char path[8];
  memset(path, 'x', sizeof path);
  EXPECT_EQ(8, Module_File_Name(path, sizeof path));
  EXPECT_EQ(0, path[7]) << "a cut path still ends in a NUL";
}

TEST_F(Current_Directory_Test, MakesAFolderCurrentOrReportsFailure)
{
  const std::string inner = Folder() + "/inner";
  std::filesystem::create_directory(inner);
  ASSERT_TRUE(Set_Current_Directory(inner.c_str()));
  EXPECT_TRUE(std::filesystem::equivalent(inner, std::filesystem::current_path()));
  EXPECT_FALSE(Set_Current_Directory((Folder() + "/missing").c_str()));
  EXPECT_TRUE(std::filesystem::equivalent(inner, std::filesystem::current_path()));
}

TEST_F(Current_Directory_Test, TellsAnOrdinaryFolderFromADisc)
{
  if (Platform_Is_Windows) {
    // A path without drive letter asks with the empty text: no drive, which the launcher takes.
    EXPECT_EQ(Drive_Type_No_Root, Drive_Type(""));
    // A drive letter with its colon alone, as the launcher asks, and a letter that names no drive.
    EXPECT_EQ(Drive_Type_Fixed, Drive_Type("C:"));
    EXPECT_EQ(Drive_Type_No_Root, Drive_Type("Q:"));
  } else {
    // The empty text asks about the current directory, a temporary folder on a disk.
    EXPECT_EQ(Drive_Type_Fixed, Drive_Type(""));
    EXPECT_EQ(Drive_Type_Unknown, Drive_Type((Folder() + "/missing").c_str()));
  }
}
