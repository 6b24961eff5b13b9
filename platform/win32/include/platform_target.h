// What portable code and tests may know about the target they are built for.
#pragma once

// The Windows entry point is called by the C run-time's start-up with the stdcall convention.
#define PLATFORM_ENTRY_CALL __stdcall

constexpr bool Platform_Is_Windows = true;
