// A launcher-like program that goes on after its start-up checks: the pools it finds are ready
// for a using program, so a page of the stage list fills the list rows.
#include "platform/entry.h"
#include "tests/widgets_startup/pool_state.h"
#include "widgets/pools.h"
#include "widgets/sorting.h"

namespace {

C_Stage_Entry table[3];
C_Map_List_Show page;

}  // namespace

extern "C" int PLATFORM_ENTRY_CALL WinMain(Instance_Handle, Instance_Handle, char*, int)
{
  int failures = Check_Pool_State();
  page.preview_ready = true;
  Entry_Table = table;
  Entry_Count = 3;
  Page_Count = 1;
  Page_Views = &page;
  Turn_Page(0);
  for (int i = 0; i < List_Row_Count; ++i) {
    const bool filled = List_Rows[i].Get_Entry() == (i < 3 ? &table[i] : nullptr);
    failures += filled && List_Rows[i].preview_screen >= 0 ? 0 : 1;
  }
  return failures;
}
