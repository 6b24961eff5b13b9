// Message boxes through the Windows user interface.
#include "platform/message_box.h"

#include <windows.h>

int Message_Box(Window_Handle owner, const char* text, const char* caption, unsigned style)
{
  return MessageBoxA(static_cast<HWND>(owner), text, caption, style);
}
