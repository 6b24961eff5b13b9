// Buffered file streams in the Windows run-time's text and binary modes, the same on every
// target. Every file the launcher opens goes through here.
//
// A stream lives in storage the caller owns (no heap); it is open from a successful File_Open
// until File_Close. Modes: "r" and "rb" read an existing file; "w" and "wb" create or empty one.
// Without "b" the stream translates line ends as platform/text_mode.h says.
#pragma once

#include <cstddef>

#include "platform/raw_file.h"
#include "platform/text_mode.h"

const int File_End = -1;
const size_t File_Buffer_Size = 16384;

struct File_Stream {
  Raw_File raw;
  bool writing;
  bool text;
  bool failed;  // a read or write of the system failed; File_Close reports it
  bool at_end;  // the system reported the end of the file (or a Ctrl-Z ended text)
  Text_Decoder decoder;
  size_t position;  // next byte of `buffer` to deliver (reading)
  size_t length;    // bytes in `buffer`
  char buffer[File_Buffer_Size + 1];
};

// false when the mode is unknown or the system refused the file; the stream is then not open.
bool File_Open(File_Stream* stream, const char* path, const char* mode);
// Flushes and closes; false when any write of the stream, or this flush, failed.
bool File_Close(File_Stream* stream);

// Reading. File_Get_Char gives the next byte as 0..255, or File_End.
int File_Get_Char(File_Stream* stream);
// Reads up to n bytes into data; returns the count, less than n only at the end.
size_t File_Read(File_Stream* stream, void* data, size_t n);
// As the C run-time's fgets: at most size - 1 bytes, up to and including the first LF, then a
// NUL. Returns line, or nullptr when the end came before any byte.
char* File_Read_Line(File_Stream* stream, char* line, int size);
// As the C run-time's "%d": skips white space, an optional sign, decimal digits. false when no
// digit stands there; the byte that stopped the number is left unread.
bool File_Read_Int(File_Stream* stream, int* value);
// Skips white space (as a blank in a scanf format does).
void File_Skip_Space(File_Stream* stream);

// Writing. Each returns false once any write of the stream failed.
bool File_Write(File_Stream* stream, const void* data, size_t n);
bool File_Put_Char(File_Stream* stream, int byte);
bool File_Print(File_Stream* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Puts the written data on the disk before the caller relies on it (a replace that must not
// expose a cut file).
bool File_Sync(File_Stream* stream);

bool File_Remove(const char* path);
// Puts the closed file `from` in the place of `to` in one step where the system can, so a
// reader finds either the old file or the whole new one; false when the system refused.
bool File_Replace(const char* from, const char* to);
