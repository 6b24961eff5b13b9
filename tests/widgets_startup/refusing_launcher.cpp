// A launcher-like program that refuses to run, as the launcher does on a CD-ROM drive: its
// entry point finds every pool built, then takes the launcher's own start-up road, entering
// the launcher's folder and refusing the drive through the launcher's drive check, and starts
// nothing. A test machine has no CD-ROM drive to run from, so the check is given that answer.
#include <cstdio>
#include <string>

#include "launcher/start_up.h"
#include "platform/drive.h"
#include "platform/entry.h"
#include "platform/message_box.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_shell.h"
#include "tests/widgets_startup/pool_state.h"

namespace {

// "CDドライブから直接起動しないでください", caption "エラー"
const char Text_Drive_Cdrom[] =
    "CD\x83\x68\x83\x89\x83\x43\x83\x75\x82\xa9\x82\xe7\x92\xbc\x90\xda\x8b\x4e\x93\xae\x82\xb5"
    "\x82\xc8\x82\xa2\x82\xc5\x82\xad\x82\xbe\x82\xb3\x82\xa2";
const char Caption_Error[] = "\x83\x47\x83\x89\x81\x5b";

int Fail(const char* what)
{
  printf("refusing launcher: %s\n", what);
  return 1;
}

}  // namespace

extern "C" int PLATFORM_ENTRY_CALL WinMain(Instance_Handle, Instance_Handle, char*, int)
{
  int failures = Check_Pool_State();
  char drive[Drive_Part_Size];
  if (!Enter_Launcher_Folder(drive)) {
    failures += Fail("the launcher's folder was not entered");
  }
  if (Drive_Accepted(Drive_Type_Cdrom)) {
    failures += Fail("the drive check took a CD-ROM drive");
  }
  const std::vector<Shown_Box>& shown = Dialogs_Shown();
  if (shown.size() != 1 || shown[0].text != Text_Drive_Cdrom || shown[0].caption != Caption_Error ||
      shown[0].style != Box_Style_Ok) {
    failures += Fail("the refusal is not the one CD-ROM box");
  }
  if (!Shell_Calls().empty()) {
    failures += Fail("a refused launcher started something");
  }
  return failures;
}
