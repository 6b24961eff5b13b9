// The command line on POSIX: there is none, only argv, so the entry rebuilds one that a Windows
// program would have received for the same arguments.
#include "platform/command_line.h"

#include "process_arguments.h"

namespace {
char Rebuilt_Line[Command_Line_Size];
}  // namespace

bool Remember_Process_Arguments(int argc, const char* const* argv)
{
  return Quote_Arguments(argc, argv, Rebuilt_Line, sizeof Rebuilt_Line);
}

const char* Process_Command_Line()
{
  return Rebuilt_Line;
}
