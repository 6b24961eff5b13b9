// Raw files through POSIX. There is no share mode here: a file being written can still be
// opened by another program, which Windows would refuse.
#include "platform/raw_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/write_all.h"

// POSIX opens a folder for reading where Windows refuses it; refusing it here keeps a folder
// from passing for a file that exists. Linux answers a read of no bytes from a folder with
// EISDIR (and from a file with 0, touching nothing), which costs the update check less than a
// status query for each listed file.
static bool Is_Folder(int fd)
{
  char none;
  return read(fd, &none, 0) < 0 && errno == EISDIR;
}

Raw_File Raw_Open(const char* path, Raw_Access access)
{
  int fd;
  if (access == Raw_Access_Read) {
    fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && Is_Folder(fd)) {
      close(fd);
      return Raw_File_None;
    }
  } else {
    fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  return fd < 0 ? Raw_File_None : static_cast<Raw_File>(fd);
}

long Raw_Read(Raw_File file, void* data, size_t n)
{
  for (;;) {
    const ssize_t got = read(static_cast<int>(file), data, n);
    if (got >= 0) {
      return static_cast<long>(got);
    }
    if (errno != EINTR) {
      return -1;
    }
  }
}

bool Raw_Write(Raw_File file, const void* data, size_t n)
{
  return Write_All(static_cast<int>(file), data, n);
}

bool Raw_Sync(Raw_File file)
{
  return fsync(static_cast<int>(file)) == 0;
}

void Raw_Close(Raw_File file)
{
  close(static_cast<int>(file));
}

bool Raw_Remove(const char* path)
{
  return unlink(path) == 0;
}

// The new file takes the old one's permissions: an updated program stays one that can be
// started, as it did when a file was rewritten in place. Windows files carry no such bits.
bool Raw_Replace(const char* from, const char* to)
{
  struct stat old_file;
  if (stat(to, &old_file) == 0 && chmod(from, old_file.st_mode & 07777) != 0) {
    return false;
  }
  return rename(from, to) == 0;
}
