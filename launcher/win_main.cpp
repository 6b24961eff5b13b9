// The launcher's entry point and the whole of its control flow: it runs once, top to bottom,
// and every path ends with 0.
#include "launcher/start_up.h"
#include "launcher/update_check.h"
#include "platform/command_line.h"
#include "platform/drive.h"
#include "platform/entry.h"

extern "C" int PLATFORM_ENTRY_CALL WinMain(Instance_Handle, Instance_Handle, char*, int)
{
  // The tail is taken from the full command line by the launcher's own rule, the same on every
  // target, rather than from the start-up's argument, whose rule is the C run-time's: run-times
  // differ on a quote inside the program name and on code page 932 lead bytes, which they
  // know only when the system's code page is 932.
  const char* arguments = Command_Line_Tail(Process_Command_Line());

  char drive[Drive_Part_Size];
  if (!Enter_Launcher_Folder(drive) || !Drive_Accepted(Drive_Type(drive))) {
    return 0;
  }
  Offer_History(Check_Update());
  Start_Game(arguments);
  return 0;
}
