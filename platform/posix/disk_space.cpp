// Free space through POSIX: the blocks the file system grants to a user without privileges,
// so that a root launcher leaves the blocks kept for root free too.
#include "platform/disk_space.h"

#include <sys/statvfs.h>

bool Disk_Free_Bytes(const char* folder, unsigned long long* bytes)
{
  struct statvfs info;
  if (statvfs(folder, &info) != 0) {
    return false;
  }
  *bytes = static_cast<unsigned long long>(info.f_bavail) *
           static_cast<unsigned long long>(info.f_frsize);
  return true;
}
