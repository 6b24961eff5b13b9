// Free space through the Windows kernel: what is free for this user, disk quotas included.
#include "platform/disk_space.h"

#include <windows.h>

bool Disk_Free_Bytes(const char* folder, unsigned long long* bytes)
{
  ULARGE_INTEGER available;
  if (!GetDiskFreeSpaceExA(folder, &available, nullptr, nullptr)) {
    return false;
  }
  *bytes = available.QuadPart;
  return true;
}
