// The system's ANSI code page through the Windows kernel.
#include "platform/code_page.h"

#include <windows.h>

unsigned System_Character_Length(const unsigned char* text)
{
  // IsDBCSLeadByte asks the ANSI code page, the one in which the A functions give paths.
  return IsDBCSLeadByte(text[0]) && text[1] != 0 ? 2 : 1;
}
