// The system's code page on POSIX: paths are bytes, stepped one at a time.
#include "platform/code_page.h"

unsigned System_Character_Length(const unsigned char*)
{
  return 1;
}
