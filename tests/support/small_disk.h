// A test folder on a small disk of its own, for tests that fill the disk: a tmpfs of a few MiB
// that tests/support/small_disk.sh mounts in a private mount namespace and names in the
// environment variable BRENMOOR_SMALL_DISK (a drive letter under Wine). Without it every test
// of the fixture is skipped, so that no test ever fills a real disk.
#pragma once

#include "tests/support/temp_folder.h"

class Small_Disk_Test : public Temp_Folder_Test {
protected:
  void SetUp() override;
  // The small disk's free space now, as the launcher asks it.
  unsigned long long Free_Bytes();
};
