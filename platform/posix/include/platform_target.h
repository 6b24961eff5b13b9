// What portable code and tests may know about the target they are built for.
#pragma once

// On POSIX the entry point is an ordinary function called by main() in platform/posix/entry.
#define PLATFORM_ENTRY_CALL

constexpr bool Platform_Is_Windows = false;
