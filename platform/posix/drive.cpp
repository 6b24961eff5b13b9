// Drive types on POSIX, told from the file system that holds the folder
// (Drive_Type_Of_File_System).
#include "platform/drive.h"

#include <sys/vfs.h>

unsigned Drive_Type(const char* drive)
{
  struct statfs info;
  if (statfs(drive[0] != 0 ? drive : ".", &info) != 0) {
    return Drive_Type_Unknown;
  }
  return Drive_Type_Of_File_System(static_cast<uint32_t>(info.f_type));
}
