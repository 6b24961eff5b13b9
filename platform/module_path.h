// The full path of the running program's own executable.
#pragma once

// Writes the path, NUL-terminated, into `path` (`size` bytes). Returns its length; 0 when the
// system gave none; `size` when the path did not fit and was cut (the result is then no path
// to rely on).
int Module_File_Name(char* path, int size);
