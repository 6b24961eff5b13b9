// The whole-buffer write of the POSIX layer.
#include "platform/posix/write_all.h"

#include <cerrno>
#include <unistd.h>

// Advances through the buffer by whatever each write took until nothing is left; with n zero it
// succeeds without calling write.
bool Write_All(int fd, const void* data, size_t n)
{
  const char* bytes = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t put = write(fd, bytes, n);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put <= 0) {
      return false;
    }
    bytes += put;
    n -= static_cast<size_t>(put);
  }
  return true;
}
