// Message boxes on POSIX: there is no window system to ask, so every box fails.
#include "platform/message_box.h"

int Message_Box(Window_Handle, const char*, const char*, unsigned)
{
  return Box_Answer_Failed;
}
