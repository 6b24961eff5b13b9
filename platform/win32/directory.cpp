// Folders through the Windows kernel.
#include "platform/directory.h"

#include <windows.h>

bool Make_Directory(const char* path)
{
  return CreateDirectoryA(path, nullptr) != 0;
}
