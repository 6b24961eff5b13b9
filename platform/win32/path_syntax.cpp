// The path syntax of Windows: both slashes between names, a drive letter and colon in front.
#include "platform/path_syntax.h"

bool System_Is_Separator(unsigned char byte)
{
  return Windows_Is_Separator(byte);
}

unsigned System_Drive_Prefix_Length(const unsigned char* path, Character_Step step)
{
  return Windows_Drive_Prefix_Length(path, step);
}
