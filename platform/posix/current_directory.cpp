// The current directory through POSIX.
#include "platform/current_directory.h"

#include <unistd.h>

bool Set_Current_Directory(const char* folder)
{
  return chdir(folder) == 0;
}
