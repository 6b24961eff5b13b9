// Raw files through the Windows kernel.
#include "platform/raw_file.h"

#include <windows.h>

// Turns the opaque Raw_File that Raw_Open hands out back into the kernel handle that reading,
// writing, syncing and closing work on.
static HANDLE As_Handle(Raw_File file)
{
  return reinterpret_cast<HANDLE>(file);
}

Raw_File Raw_Open(const char* path, Raw_Access access)
{
  HANDLE handle;
  if (access == Raw_Access_Read) {
    handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  } else {
    // Share mode 0 fails while another handle is open, and CREATE_ALWAYS empties an existing file
    // at once.
    handle =
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (handle == INVALID_HANDLE_VALUE) {
    return Raw_File_None;
  }
  return reinterpret_cast<Raw_File>(handle);
}

long Raw_Read(Raw_File file, void* data, size_t n)
{
  DWORD got = 0;
  if (!ReadFile(As_Handle(file), data, static_cast<DWORD>(n), &got, nullptr)) {
    return -1;
  }
  // 0 means the end of the file, distinct from -1 for a failure.
  return static_cast<long>(got);
}

bool Raw_Write(Raw_File file, const void* data, size_t n)
{
  const char* bytes = static_cast<const char*>(data);
  while (n > 0) {
    DWORD put = 0;
    // Without the zero check, a write that succeeds but takes nothing would loop forever.
    if (!WriteFile(As_Handle(file), bytes, static_cast<DWORD>(n), &put, nullptr) || put == 0) {
      return false;
    }
    bytes += put;
    n -= put;
  }
  return true;
}

bool Raw_Sync(Raw_File file)
{
  // Fails on a file opened for reading, since flushing needs write access.
  return FlushFileBuffers(As_Handle(file)) != 0;
}

void Raw_Close(Raw_File file)
{
  CloseHandle(As_Handle(file));
}

bool Raw_Remove(const char* path)
{
  return DeleteFileA(path) != 0;
}

bool Raw_Replace(const char* from, const char* to)
{
  // Fails across volumes, as copying isn't allowed here.
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
