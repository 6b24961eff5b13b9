// The path syntax of POSIX: '/' alone between names, no drives.
#include "platform/path_syntax.h"

bool System_Is_Separator(unsigned char byte)
{
  return Posix_Is_Separator(byte);
}

unsigned System_Drive_Prefix_Length(const unsigned char* path, Character_Step step)
{
  return Posix_Drive_Prefix_Length(path, step);
}
