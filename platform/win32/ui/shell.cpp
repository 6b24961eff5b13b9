// The Windows shell.
#include "platform/shell.h"

#include <windows.h>

bool Shell_Execute(const char* verb, const char* file, const char* parameters)
{
  // Results above 32 mean the shell started the file.
  HINSTANCE result = ShellExecuteA(nullptr, verb, file, parameters, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}
