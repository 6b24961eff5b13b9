// The system's path syntax is its target's. The pure rules themselves split both targets' paths
// in the start-up tests, on every target.
#include "platform/path_syntax.h"

#include <gtest/gtest.h>

#include "platform_target.h"

// What differs per target: Windows separates names with a backslash too and opens a path with a
// drive; POSIX does neither.
TEST(Path_Syntax, TheSystemReadsPathsByItsTargetsRules)
{
  const unsigned char* drive_path = reinterpret_cast<const unsigned char*>("C:\\x");
  EXPECT_TRUE(System_Path_Syntax.is_separator('/'));
  EXPECT_EQ(Platform_Is_Windows, System_Path_Syntax.is_separator('\\'));
  EXPECT_FALSE(System_Path_Syntax.is_separator(':'));
  EXPECT_EQ(Platform_Is_Windows ? 2u : 0u,
            System_Path_Syntax.drive_prefix_length(drive_path, System_Character_Length));
  EXPECT_EQ(&System_Character_Length, System_Path_Syntax.step);
}
