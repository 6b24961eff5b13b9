// Drive types through the Windows kernel.
#include "platform/drive.h"

#include <windows.h>

unsigned Drive_Type(const char* drive)
{
  return GetDriveTypeA(drive);
}
