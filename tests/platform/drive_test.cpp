// The drive type that a POSIX folder's file system stands for, as a table of file systems, so
// the CD-ROM answer needs no disc. The mapping is pure, so it runs under Wine too.
#include "platform/drive.h"

#include <gtest/gtest.h>

namespace {

TEST(Drive_Type_Of_File_System, DiscFormatsAreACdromDriveAndEveryOtherFileSystemAFixedOne)
{
  const struct {
    const char* name;
    uint32_t file_system;
    unsigned type;
  } cases[] = {
      {"ISO 9660", 0x9660, Drive_Type_Cdrom},
      {"UDF", 0x15013346, Drive_Type_Cdrom},
      {"next to ISO 9660", 0x9661, Drive_Type_Fixed},
      {"next to UDF", 0x15013347, Drive_Type_Fixed},
      {"ext4", 0xEF53, Drive_Type_Fixed},
      {"tmpfs", 0x01021994, Drive_Type_Fixed},
      {"btrfs, above the signed 32-bit range", 0x9123683E, Drive_Type_Fixed},
      {"FAT of a memory stick", 0x4D44, Drive_Type_Fixed},
      {"NFS", 0x6969, Drive_Type_Fixed},
      {"zero", 0, Drive_Type_Fixed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.type, Drive_Type_Of_File_System(c.file_system)) << c.name;
  }
}

}  // namespace
