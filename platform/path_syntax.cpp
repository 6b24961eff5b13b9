// The path rules of both targets, pure, and the system's own syntax built from its rules.
#include "platform/path_syntax.h"

bool Posix_Is_Separator(unsigned char byte)
{
  return byte == '/';
}

unsigned Windows_Drive_Prefix_Length(const unsigned char* path, Character_Step step)
{
  return path[0] != 0 && path[1] == ':' && step(path) == 1 ? 2 : 0;
}

unsigned Posix_Drive_Prefix_Length(const unsigned char*, Character_Step)
{
  return 0;
}

const Path_Syntax System_Path_Syntax = {System_Is_Separator, System_Drive_Prefix_Length,
                                        System_Character_Length};
