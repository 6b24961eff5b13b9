// Drive types on POSIX, told from the file system that holds the folder: a disc's file systems
// count as a CD-ROM drive, everything else as a fixed one.
#include "platform/drive.h"

#include <sys/vfs.h>

namespace {
const long Iso9660_Magic = 0x9660;
const long Udf_Magic = 0x15013346;
}  // namespace

unsigned Drive_Type(const char* drive)
{
  struct statfs info;
  if (statfs(drive[0] != 0 ? drive : ".", &info) != 0) {
    return Drive_Type_Unknown;
  }
  const long type = static_cast<long>(info.f_type);
  if (type == Iso9660_Magic || type == Udf_Magic) {
    return Drive_Type_Cdrom;
  }
  return Drive_Type_Fixed;
}
