// The launcher's entry point and the whole of its control flow: it runs once, top to bottom,
// and every path ends with 0.
#include "launcher/start_up.h"
#include "launcher/update_check.h"
#include "platform/command_line.h"
#include "platform/drive.h"
#include "platform/entry.h"

extern "C" int PLATFORM_ENTRY_CALL WinMain(Instance_Handle, Instance_Handle, char*, int)
{
  // The tail is taken from the full command line here rather than from the start-up's
  // argument: the C run-time's start-up compares bytes as signed and knows no code page 932,
  // so it would end the program name at the first byte above 0x7F.
  const char* arguments = Command_Line_Tail(Process_Command_Line());

  char drive[Drive_Part_Size];
  if (!Enter_Launcher_Folder(drive) || !Drive_Accepted(Drive_Type(drive))) {
    return 0;
  }
  Offer_History(Check_Update());
  Start_Game(arguments);
  return 0;
}
