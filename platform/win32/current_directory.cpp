// The current directory through the Windows kernel.
#include "platform/current_directory.h"

#include <windows.h>

bool Set_Current_Directory(const char* folder)
{
  return SetCurrentDirectoryA(folder) != 0;
}
