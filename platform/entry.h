// The launcher's entry point as the platform calls it. On Windows the C run-time's GUI start-up
// calls it; on POSIX a small main() does, after the static pools are built in both cases.
#pragma once

#include "platform_target.h"

typedef void* Instance_Handle;

extern "C" int PLATFORM_ENTRY_CALL WinMain(Instance_Handle instance, Instance_Handle previous,
                                           char* command_line, int show);
