// The running program's path through the Windows kernel.
#include "platform/module_path.h"

#include <windows.h>

int Module_File_Name(char* path, int size)
{
  // A cut path comes back with the full size as its length (and, on old systems, no NUL).
  const DWORD length = GetModuleFileNameA(nullptr, path, static_cast<DWORD>(size));
  if (length >= static_cast<DWORD>(size) && size > 0) {
    path[size - 1] = 0;
    return size;
  }
  return static_cast<int>(length);
}
