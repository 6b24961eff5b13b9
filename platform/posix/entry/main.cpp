// The native launcher's main(): hands over to the launcher's entry point as Windows would.
//
// POSIX has no command line, only argv, so the line that a Windows program would have received
// for the same arguments is rebuilt from argv (quoted by the Windows rules) and its tail after
// the program name is handed to WinMain. The game, started by the shell, splits that tail by the
// same rules and so receives the launcher's arguments unchanged.
#include <cstdio>

#include "platform/command_line.h"
#include "platform/entry.h"
#include "process_arguments.h"

namespace {
const int Show_Normal = 1;
}  // namespace

int main(int argc, char** argv)
{
  if (!Remember_Process_Arguments(argc, argv)) {
    fputs("the command line is longer than a Windows program can take\n", stderr);
    return 0;
  }
  const char* line = Process_Command_Line();
  static char tail[Command_Line_Size];
  snprintf(tail, sizeof tail, "%s", Command_Line_Tail(line));
  return WinMain(nullptr, nullptr, tail, Show_Normal);
}
