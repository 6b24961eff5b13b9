// Folders through POSIX.
#include "platform/directory.h"

#include <sys/stat.h>

bool Make_Directory(const char* path)
{
  return mkdir(path, 0755) == 0;
}
