// The running program's path: the kernel's link to the process's own executable.
#include "platform/module_path.h"

#include <unistd.h>

int Module_File_Name(char* path, int size)
{
  if (size <= 0) {
    return 0;
  }
  const ssize_t length = readlink("/proc/self/exe", path, static_cast<size_t>(size));
  if (length <= 0) {
    path[0] = 0;
    return 0;
  }
  if (length >= size) {
    path[size - 1] = 0;
    return size;
  }
  path[length] = 0;
  return static_cast<int>(length);
}
