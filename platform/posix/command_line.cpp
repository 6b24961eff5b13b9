// The command line on POSIX: there is none, only argv, so the entry rebuilds one that a Windows
// program would have received for the same arguments.
#include "platform/command_line.h"

#include "process_arguments.h"

namespace {
char rebuilt_line[Command_Line_Size];
}  // namespace

bool Remember_Process_Arguments(int argc, const char* const* argv)
{
  return Quote_Arguments(argc, argv, rebuilt_line, sizeof rebuilt_line);
}

const char* Process_Command_Line()
{
  return rebuilt_line;
}
