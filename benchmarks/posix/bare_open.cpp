// The floor on POSIX: the system's open and close, nothing else.
#include "benchmarks/bare_open.h"

#include <fcntl.h>
#include <unistd.h>

bool Bare_Open_Close(const char* path)
{
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  close(fd);
  return true;
}
