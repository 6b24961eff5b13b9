// The process's current directory.
#pragma once

// false when the folder cannot be made current.
bool Set_Current_Directory(const char* folder);
