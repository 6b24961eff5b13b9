// A launcher-like program that refuses to run, as the launcher does on a CD-ROM drive: its
// entry point shows the refusal and ends at once, and still finds every pool built.
#include "platform/entry.h"
#include "platform/game_library.h"
#include "platform/message_box.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/widgets_startup/pool_state.h"

extern "C" int PLATFORM_ENTRY_CALL WinMain(Instance_Handle, Instance_Handle, char*, int)
{
  const int failures = Check_Pool_State();
  // "CDドライブから直接起動しないでください", caption "エラー"
  Message_Box(Query_Main_Window(),
              "CD\x83\x68\x83\x89\x83\x43\x83\x75\x82\xa9\x82\xe7\x92\xbc\x90\xda\x8b\x4e\x93\xae"
              "\x82\xb5\x82\xc8\x82\xa2\x82\xc5\x82\xad\x82\xbe\x82\xb3\x82\xa2",
              "\x83\x47\x83\x89\x81\x5b", Box_Style_Ok);
  return failures + (Dialogs_Shown().size() == 1 ? 0 : 1);
}
