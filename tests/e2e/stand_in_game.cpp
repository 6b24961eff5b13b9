// A stand-in for the programs the launcher starts, of the end-to-end tests' own: the game
// (Dunmere.exe) and the viewer of the update history. It writes the parameters it was started
// with, byte for byte, to "<its name>_arguments.txt" in its current directory ("Dunmere" for
// Dunmere.exe), and ends.
#include "platform/command_line.h"
#include "platform/entry.h"
#include "platform/files.h"
#include "platform/module_path.h"

#include <cstdio>
#include <cstring>

namespace {

// The program's name without its folder and without ".exe".
void Own_Name(char* name, size_t size)
{
  char path[260];
  const int length = Module_File_Name(path, sizeof path);
  const char* base = length > 0 && length < 260 ? path : "stand_in";
  for (const char* p = base; *p != 0; ++p) {
    if (*p == '/' || *p == '\\') {
      base = p + 1;
    }
  }
  snprintf(name, size, "%s", base);
  const size_t n = strlen(name);
  if (n > 4 && strcmp(name + n - 4, ".exe") == 0) {
    name[n - 4] = 0;
  }
}

}  // namespace

extern "C" int PLATFORM_ENTRY_CALL WinMain(Instance_Handle, Instance_Handle, char*, int)
{
  const char* arguments = Command_Line_Tail(Process_Command_Line());
  char name[260];
  Own_Name(name, sizeof name);
  char record[300];
  snprintf(record, sizeof record, "%s_arguments.txt", name);
  static File_Stream out;
  if (File_Open(&out, record, "wb")) {
    File_Write(&out, arguments, strlen(arguments));
    File_Close(&out);
  }
  return 0;
}
