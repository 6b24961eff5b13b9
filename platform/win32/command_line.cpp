// The command line as the Windows kernel keeps it for this process.
#include "platform/command_line.h"

#include <windows.h>

const char* Process_Command_Line()
{
  return GetCommandLineA();
}
