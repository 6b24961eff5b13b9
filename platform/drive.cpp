// The drive type that a file system stands for on POSIX, kept apart from the system call so
// that the CD-ROM answer is tested without a disc.
#include "platform/drive.h"

namespace {
const uint32_t Iso9660_Magic = 0x9660;
const uint32_t Udf_Magic = 0x15013346;
}  // namespace

unsigned Drive_Type_Of_File_System(uint32_t file_system)
{
  if (file_system == Iso9660_Magic || file_system == Udf_Magic) {
    return Drive_Type_Cdrom;
  }
  return Drive_Type_Fixed;
}
