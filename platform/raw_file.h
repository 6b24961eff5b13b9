// Unbuffered files through the operating system, always in binary. The buffered streams of
// platform/files.h sit on top; nothing else should need this.
#pragma once

#include <cstddef>
#include <cstdint>

typedef intptr_t Raw_File;
const Raw_File Raw_File_None = -1;

enum Raw_Access {
  Raw_Access_Read,   // an existing file, read only, shared with readers and writers
  Raw_Access_Write,  // created or emptied, write only, shared with no other opener while open
};

Raw_File Raw_Open(const char* path, Raw_Access access);
// Reads up to n bytes; returns the count, 0 at the end of the file, -1 on failure.
long Raw_Read(Raw_File file, void* data, size_t n);
// Writes all n bytes; false when the system took fewer (a full disk) or failed.
bool Raw_Write(Raw_File file, const void* data, size_t n);
// Asks the system to put the file's data on the disk; false on failure.
bool Raw_Sync(Raw_File file);
void Raw_Close(Raw_File file);
bool Raw_Remove(const char* path);
// Puts the file `from` in the place of `to`, replacing it in one step where the system can.
bool Raw_Replace(const char* from, const char* to);
