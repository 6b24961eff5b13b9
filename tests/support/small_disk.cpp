// The small-disk fixture: a fresh folder on the disk that the environment names.
#include "tests/support/small_disk.h"

#include <cstdlib>

#include "platform/disk_space.h"

namespace {

const char Disk_Variable[] = "BRENMOOR_SMALL_DISK";
// A disk with more free than this is not the small one: filling it would hurt.
const unsigned long long Most_Free_Bytes = 64ULL << 20;

}  // namespace

void Small_Disk_Test::SetUp()
{
  const char* disk = getenv(Disk_Variable);
  if (disk == nullptr || disk[0] == '\0') {
    GTEST_SKIP() << "needs a small disk of its own: tests/support/small_disk.sh runs this test";
  }
  Enter_Fresh_Folder(disk);
  ASSERT_LE(Free_Bytes(), Most_Free_Bytes) << disk << " is not a small disk";
}

unsigned long long Small_Disk_Test::Free_Bytes()
{
  unsigned long long free_bytes = 0;
  EXPECT_TRUE(Disk_Free_Bytes("./", &free_bytes));
  return free_bytes;
}
