// The launcher's entry point.
#include "platform/entry.h"

extern "C" int PLATFORM_ENTRY_CALL WinMain(Instance_Handle, Instance_Handle, char*, int)
{
  return 0;
}
